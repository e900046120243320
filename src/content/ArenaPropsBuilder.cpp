/*
 * Builds the arena's pickups, breakables, spinners, statues and guide arrow out of primitive
 * shapes and components. buildTemplates comes first: it makes one object of each kind under a
 * holder and returns pointers to them, which buildPickups copies and buildProps hands to the
 * breakables and the loot spawner. The holder's objects must therefore outlive those uses.
 * buildGuide looks up the judge by name, so it belongs after buildProps.
 */
#include "content/ArenaPropsBuilder.h"

#include <string>

#include "arena/Arrow.h"
#include "arena/CreateObjects.h"
#include "arena/DestroyObject.h"
#include "arena/DestructableRock.h"
#include "arena/DestructableTree.h"
#include "arena/Destructables.h"
#include "arena/EnemyPointer.h"
#include "arena/Explode.h"
#include "arena/ExplodeEvolution.h"
#include "arena/ExplosionForce.h"
#include "arena/KillDisable.h"
#include "arena/Rotate.h"
#include "arena/Rotate_self.h"
#include "arena/Test.h"
#include "content/ArenaLayers.h"
#include "content/GameLayers.h"
#include "content/PickupIcons.h"
#include "content/SceneParts.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"
#include "host/view/MeshRenderer.h"

namespace {

using host::PrimitiveShape;

// Used for both the model and the trigger of a standing pickup, so that they stay centred on each
// other.
constexpr float floatHeight = 0.8f;  // pickups float this high
constexpr Color gold{1.0f, 0.82f, 0.15f};
constexpr Color chestBrown{0.55f, 0.35f, 0.15f};
constexpr Color rockGrey{0.5f, 0.5f, 0.52f};
constexpr Color barkBrown{0.4f, 0.26f, 0.12f};
constexpr Color leafGreen{0.18f, 0.55f, 0.2f};

// The tag tells the guns apart, so each entry needs its own.
struct GunPickupLook {
    const char* name;
    const char* tag;
    pickup_icons::Icon icon;
};
// In the order of ArenaWeapon.
constexpr std::array<GunPickupLook, 4> gunPickups{{
    {"Sword Pickup", "Collect_Gun", pickup_icons::sword},
    {"Shovel Pickup", "Collect_Gun1", pickup_icons::shovel},
    {"Shuriken Pickup", "Collect_Gun2", pickup_icons::shuriken},
    {"Rifle Pickup", "Collect_Gun3", pickup_icons::rifle},
}};

// A spinning model of the icon's pieces under `object`, its centre `height` above the object.
void addIcon(host::GameObject& object, pickup_icons::Icon icon, float height);

// Spins the visible model of a pickup.
void spin(host::GameObject& model) {
    // Sits on the child model, so the pickup itself, with its tag and colliders, does not turn.
    auto& rotate = model.addComponent<Rotate>();
    rotate.speed = 1.0f;
    rotate.eulerAngles = {0.0f, 120.0f, 0.0f};
}

// All pieces hang under one "Model" child, so a single Rotate turns them together as one shape.
void addIcon(host::GameObject& object, pickup_icons::Icon icon, float height) {
    host::GameObject& model = scene_parts::placedChild(object, "Model", {0.0f, height, 0.0f});
    for (const pickup_icons::Piece& piece : icon) scene_parts::part(model, std::string(piece.name), piece.look);
    spin(model);
}

host::GameObject& placed(host::Scene& scene, const std::string& name, Vec3 position, float yaw = 0.0f) {
    // Created directly in the scene, without a parent, so position and yaw are those of the world.
    host::GameObject& object = scene.createObject(name);
    object.transform().setPosition(position);
    object.transform().setEulerAngles({0.0f, yaw, 0.0f});
    return object;
}

}  // namespace

ArenaPropsBuilder::Templates ArenaPropsBuilder::buildTemplates(host::GameObject& holder) {
    Templates templates;
    templates.armor = &pickup(holder, "Armor Pickup", "Armor", pickup_icons::armor);
    templates.speedUp = &pickup(holder, "Speed Pickup", "SpeedUp", pickup_icons::speed);
    // The index is the ArenaWeapon value, which buildPickups later uses to choose the template.
    for (std::size_t i = 0; i < gunPickups.size(); ++i)
        templates.guns[i] = &pickup(holder, gunPickups[i].name, gunPickups[i].tag, gunPickups[i].icon);
    // These carry the same tags as the standing pickups, such as "Armor" and "Collect_Gun3", so a
    // tag alone does not tell loot from a standing pickup. Index 3 is the rifle.
    templates.loot = {&loose(holder, "Falling Coin", "Coin", pickup_icons::coin),
                      &loose(holder, "Falling Armor", "Armor", pickup_icons::armor),
                      &loose(holder, "Falling Speed", "SpeedUp", pickup_icons::speed),
                      &loose(holder, "Falling Rifle", "Collect_Gun3", gunPickups[3].icon)};
    // Only the chest's pieces get the stronger spreading component; rock and tree pass false.
    templates.brokenChest = &brokenPieces(holder, "Broken Chest", chestBrown, true);
    templates.brokenChest->addComponent<DestroyObject>();
    templates.brokenRock = &brokenPieces(holder, "Broken Rock", rockGrey, false);
    templates.brokenRock->addComponent<KillDisable>();  // the rubble is switched off, not removed
    templates.brokenTree = &brokenPieces(holder, "Broken Tree", barkBrown, false);
    templates.brokenTree->addComponent<DestroyObject>();
    return templates;
}

// A pickup standing still: a trigger sphere on the pickup layer around its spinning model.
host::GameObject& ArenaPropsBuilder::pickup(host::GameObject& parent, const char* name, const char* tag,
                                            pickup_icons::Icon icon) {
    host::GameObject& object = scene_parts::child(parent, name);
    object.setTag(tag);
    object.setLayer(GameLayers::pickup);
    // With radius 1 around a centre at 0.8, the trigger reaches from 0.2 below the pickup's origin
    // to 1.8 above it.
    auto& trigger = object.addComponent<host::SphereCollider>();
    trigger.setTrigger(true);
    trigger.setRadius(1.0f);
    trigger.setCenter({0.0f, floatHeight, 0.0f});
    addIcon(object, icon, floatHeight);
    return object;
}

// Loot that falls: a rigid body on the loot layer with a small solid sphere that lands on the ground and a wider
// trigger sphere that the player picks it up by.
host::GameObject& ArenaPropsBuilder::loose(host::GameObject& parent, const char* name, const char* tag,
                                           pickup_icons::Icon icon) {
    host::GameObject& object = scene_parts::child(parent, name);
    object.setTag(tag);
    object.setLayer(ArenaLayers::loot);
    object.addComponent<host::Rigidbody>();
    // Left solid, so the body comes to rest with its origin about 0.3 above the ground. Without
    // this sphere only the trigger would remain, and the loot would fall through the ground.
    object.addComponent<host::SphereCollider>().setRadius(0.3f);
    auto& trigger = object.addComponent<host::SphereCollider>();
    trigger.setTrigger(true);
    trigger.setRadius(1.0f);
    // Height 0 centres the model on the body, since the body's own resting height already lifts
    // it.
    addIcon(object, icon, 0.0f);
    return object;
}

// A broken version: loose pieces on the chest layer; `spread` pieces are also kicked apart.
host::GameObject& ArenaPropsBuilder::brokenPieces(host::GameObject& holder, const char* name, Color color,
                                                  bool spread) {
    host::GameObject& broken = scene_parts::child(holder, name);
    // Cubes of side 0.5 centred 0.4 from the middle leave a gap of 0.3 between neighbours, and
    // their undersides start at 0.05. The pieces thus begin clear of each other and of the ground,
    // so the physics does not push them apart at once.
    constexpr std::array<Vec3, 4> offsets{
        {{-0.4f, 0.3f, -0.4f}, {0.4f, 0.3f, -0.4f}, {-0.4f, 0.3f, 0.4f}, {0.4f, 0.3f, 0.4f}}};
    for (const Vec3& offset : offsets) {
        host::GameObject& piece =
            scene_parts::part(broken, "Piece", {PrimitiveShape::Cube, color, offset, {0.5f, 0.5f, 0.5f}});
        // Set on every piece, as each has its own body and collider. On this layer the pieces land
        // on the level and knock against each other, but do not block the player.
        piece.setLayer(ArenaLayers::chest);
        piece.addComponent<host::Rigidbody>();
        piece.addComponent<host::BoxCollider>();
        if (spread)
            piece.addComponent<ExplodeEvolution>();
        else
            piece.addComponent<Explode>();
    }
    return broken;
}

void ArenaPropsBuilder::buildCoins(host::Scene& scene) {
    host::GameObject& coins = scene.createObject("Coins");
    // Built by the same function as the falling loot, so a coin has the same body, tag and layer
    // as "Falling Coin".
    host::GameObject& coin = loose(coins, "Coin", "Coin", pickup_icons::coin);
    coin.setActive(false);  // a template only: the drops switch their copies on
}

void ArenaPropsBuilder::buildPickups(host::Scene& scene, const ArenaContent& arena, const Templates& templates) {
    host::GameObject& pickups = scene.createObject("Pickups");
    for (const Vec3& point : arena.armor) scene_parts::copyOf(*templates.armor, pickups, point);
    for (const Vec3& point : arena.speedUps) scene_parts::copyOf(*templates.speedUp, pickups, point);
    // A shovel has the value 1 and so copies guns[1], the "Shovel Pickup".
    for (const ArenaContent::WeaponPickup& gun : arena.weapons)
        scene_parts::copyOf(*templates.guns[static_cast<std::size_t>(gun.weapon)], pickups, gun.position);
}

void ArenaPropsBuilder::buildProps(host::Scene& scene, const ArenaContent& arena, const Templates& templates) {
    for (const ArenaContent::Chest& setup : arena.chests) {
        host::GameObject& chest = placed(scene, "Chest", setup.position, setup.yaw);
        chest.setLayer(ArenaLayers::chest);
        // The trigger spans heights 0 to 1.2, a little above the visible box, which ends at 1.
        // Being a trigger, it reports touches without stopping anything.
        auto& trigger = chest.addComponent<host::BoxCollider>();
        trigger.setTrigger(true);
        trigger.setSize({1.4f, 1.2f, 1.0f});
        trigger.setCenter({0.0f, 0.6f, 0.0f});
        scene_parts::part(chest, "Box", {PrimitiveShape::Cube, chestBrown, {0.0f, 0.5f, 0.0f}, {1.4f, 1.0f, 1.0f}});
        // The lock's depth runs from 0.47 to 0.57 while the box's front face is at 0.5, so it
        // sticks out by 0.07 and stays visible.
        scene_parts::part(chest, "Lock", {PrimitiveShape::Cube, gold, {0.0f, 0.7f, 0.52f}, {0.25f, 0.3f, 0.1f}});
        // A child of the chest, so it shares the chest's place and yaw.
        host::GameObject& bomb = scene_parts::placedChild(chest, "Bomb", {0.0f, 0.2f, 0.0f});
        bomb.addComponent<ExplosionForce>();
        auto& breakable = chest.addComponent<Destructables>();
        breakable.bomb = bomb;
        breakable.isChest = setup.isChest;
        breakable.destroyedVersion = templates.brokenChest;
        // The choices are armor, speed and the rifle, all as standing pickups rather than the
        // falling kind.
        breakable.createdPowerUp = {templates.armor, templates.speedUp, templates.guns[3]};
    }
    for (const Vec3& point : arena.rocks) {
        host::GameObject& rock = placed(scene, "Rock", point);
        // A centre at 0.5 with a height of 1.2 sinks the stone 0.1 into the ground, so its round
        // underside does not seem to hover.
        scene_parts::part(rock, "Stone", {PrimitiveShape::Sphere, rockGrey, {0.0f, 0.5f, 0.0f}, {1.8f, 1.2f, 1.5f}});
        rock.addComponent<DestructableRock>().destroyedRock = templates.brokenRock;
    }
    for (const Vec3& point : arena.trees) {
        host::GameObject& tree = placed(scene, "Tree", point);
        scene_parts::part(tree, "Trunk",
                          {PrimitiveShape::Cylinder, barkBrown, {0.0f, 1.25f, 0.0f}, {0.5f, 2.5f, 0.5f}});
        // The crown starts at height 2 while the trunk reaches 2.5, so they overlap and no gap
        // shows.
        scene_parts::part(tree, "Crown", {PrimitiveShape::Sphere, leafGreen, {0.0f, 3.2f, 0.0f}, {2.6f, 2.4f, 2.6f}});
        tree.addComponent<DestructableTree>().destroyedTree = templates.brokenTree;
    }
    for (const ArenaContent::Spinner& setup : arena.spinners) {
        // Spinner points are read as ground points with y 0, so the lift of 1.5 is added here.
        host::GameObject& spinner = placed(scene, "Spinner", setup.position + Vec3{0.0f, 1.5f, 0.0f});
        scene_parts::show(spinner, PrimitiveShape::Cube, {0.9f, 0.3f, 0.7f});
        // Both kinds take their speed from the content. They differ in the component and in which
        // angles are fixed here.
        if (setup.turnsAboutOwnAxes) {
            auto& rotate = spinner.addComponent<Rotate>();
            rotate.speed = setup.speed;
            rotate.eulerAngles = {30.0f, 90.0f, 0.0f};
        } else {
            auto& beacon = spinner.addComponent<Rotate_self>();
            beacon.speed = setup.speed;
            beacon.x = 20.0f;
        }
    }
    buildSpawner(scene, templates);
    host::GameObject& criminal = placed(scene, "Criminal", arena.criminal);
    criminal.setTag("Criminal");
    scene_parts::part(criminal, "Statue",
                      {PrimitiveShape::Capsule, {0.7f, 0.1f, 0.1f}, {0.0f, 1.5f, 0.0f}, {1.0f, 3.0f, 1.0f}});
    // Centred on the statue's foot, so at ground level the pad reaches 2 units in every direction.
    auto& pad = criminal.addComponent<host::SphereCollider>();
    pad.setTrigger(true);
    pad.setRadius(2.0f);
    criminal.addComponent<Test>();
    // Starts as an empty object with only a name and a tag. The tag differs from the statue's
    // "Criminal" by its last letter alone.
    scene.createObject("Criminals").setTag("Criminals");
    // The name matters: buildGuide finds this object by "Judge".
    host::GameObject& judge = placed(scene, "Judge", arena.judge);
    scene_parts::part(judge, "Statue",
                      {PrimitiveShape::Cylinder, {0.9f, 0.85f, 0.6f}, {0.0f, 1.5f, 0.0f}, {1.2f, 3.0f, 1.2f}});
    auto& bench = judge.addComponent<host::SphereCollider>();  // where the player hands over a collected criminal
    bench.setTrigger(true);
    bench.setRadius(2.0f);
}

// Drops loot near the centre of the west field at the start and again a few seconds later.
void ArenaPropsBuilder::buildSpawner(host::Scene& scene, const Templates& templates) {
    // The spawner receives the template pointers in the order coin, armor, speed, rifle.
    auto& spawner = scene.createObject("Spawner").addComponent<CreateObjects>();
    for (host::GameObject* loot : templates.loot) spawner.spawnlanacakObjeler.emplace_back(loot);
}

void ArenaPropsBuilder::buildGuide(host::GameObject& pivot) {
    pivot.addComponent<EnemyPointer>();
    // The arrow lies ahead of the pivot, from 1.7 to 3.3 along its z axis, so turning the pivot
    // swings the arrow around it.
    host::GameObject& arrow = scene_parts::part(
        pivot, "Arrow", {PrimitiveShape::Cube, {1.0f, 0.6f, 0.1f}, {0.0f, 0.0f, 2.5f}, {0.3f, 0.15f, 1.6f}});
    // The search happens once, here, so the judge must already be in the scene.
    arrow.addComponent<Arrow>().judge = pivot.scene().find("Judge");
}
