/*
 * Assembles the arena's player and its rival templates as trees of objects: a root with tag, layer
 * and components, and below it the model, the weapons, the attack volumes and the body shown after
 * a knock-out. The player is created directly in the scene, a rival under a holder passed in by
 * the caller. Both share the helpers for model, weapons and death model, and differ in how their
 * attacks are built. The order of the steps matters, because some code finds children by position
 * or by name. The shot containers, the wind and the death model start inactive.
 */
#include "content/ArenaCharacterBuilder.h"

#include <array>

#include "arena/AttackInRange.h"
#include "arena/AttackInRangeChild.h"
#include "arena/CoinPickUp.h"
#include "arena/CollectingObe.h"
#include "arena/CriminalDelivery.h"
#include "arena/CustomCollider.h"
#include "arena/CustomColliderEnemy.h"
#include "arena/EnemyAnimatorController.h"
#include "arena/EnemyControl.h"
#include "arena/EnemyRagdoll.h"
#include "arena/FaceWalkingDirection.h"
#include "arena/GunShotProjectile.h"
#include "arena/Player.h"
#include "arena/PlayerAnimatorController.h"
#include "arena/PlayerControl.h"
#include "arena/PlayerWeapon.h"
#include "arena/PowerUp.h"
#include "arena/ShrikenModel.h"
#include "arena/ShurikenCreate.h"
#include "content/FigureBuilder.h"
#include "content/GameLayers.h"
#include "content/PlayerBody.h"
#include "content/SceneParts.h"
#include "content/StickControl.h"
#include "host/navigation/NavAgent.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/CharacterMover.h"
#include "host/physics/SphereCollider.h"
#include "host/physics/world/PhysicsLayers.h"
#include "host/view/Animator.h"
#include "host/view/ParticleEffect.h"
#include "movement/PlayerController.h"

namespace {

using host::PrimitiveShape;

constexpr Color skin{0.93f, 0.76f, 0.6f};
constexpr Color steel{0.75f, 0.78f, 0.82f};
constexpr Color wood{0.5f, 0.33f, 0.18f};
constexpr Color gunMetal{0.2f, 0.22f, 0.25f};
constexpr Color wind{0.85f, 0.95f, 1.0f, 0.45f};
// Applied about z, then x, this takes an arm hanging straight down to about (0.14, -0.57, 0.81):
// mostly forward and slightly to the right.
constexpr Vec3 holdingArmDegrees{-55.0f, 0.0f, 8.0f};

// The second colour is the first at 45 percent, so {0.8, 0.4, 0.2} gives {0.36, 0.18, 0.09}. It is
// opaque whatever the alpha of `color`, and the skin is the same for all characters.
FigureBuilder::Colors figureColors(Color color) {
    return {color, {color.r * 0.45f, color.g * 0.45f, color.b * 0.45f}, skin};
}

// A row's index in the table below serves both as the ArenaWeapon value and as the child number
// under "Weapons", and addStarThrower takes the star from index 2. Reordering rows therefore
// changes which weapon is shown, picked up and thrown.
struct WeaponLook {
    const char* name;
    PartLook look;
};
// In the order of ArenaWeapon, held in the right hand (positions from the feet).
constexpr std::array<WeaponLook, 4> weaponLooks{{
    {"Sword", {PrimitiveShape::Cube, steel, {0.45f, 1.2f, 0.35f}, {0.08f, 0.08f, 1.1f}}},
    {"Shovel", {PrimitiveShape::Cylinder, wood, {0.45f, 1.1f, 0.2f}, {0.08f, 1.3f, 0.08f}}},
    {"Shuriken", {PrimitiveShape::Cylinder, steel, {0.45f, 1.1f, 0.35f}, {0.5f, 0.04f, 0.5f}}},
    {"Rifle", {PrimitiveShape::Cube, gunMetal, {0.35f, 1.25f, 0.5f}, {0.12f, 0.18f, 1.2f}}},
}};

// Returns the collider so that a caller can still shift its centre, as addPlayerWeapon does.
host::SphereCollider& addTriggerSphere(host::GameObject& object, float radius) {
    auto& sphere = object.addComponent<host::SphereCollider>();
    sphere.setTrigger(true);
    sphere.setRadius(radius);
    return sphere;
}

// A trigger box reaching `length` ahead of its object.
void addForwardVolume(host::GameObject& object, float width, float length) {
    auto& box = object.addComponent<host::BoxCollider>();
    box.setTrigger(true);
    box.setSize({width, 2.0f, length});
    // Half the length ahead puts the back face at the object's origin: a length of 3 covers z from
    // 0 to 3. With a height of 2, the centre at y = 1 puts the bottom at the feet.
    box.setCenter({0.0f, 1.0f, length * 0.5f});
}

// A rival holding the shuriken throws a visible star with each shot: a thrower inside its shot container and the
// star's template in an inactive holder of its own (so that each placed rival copies it along).
void addStarThrower(host::GameObject& rival) {
    host::GameObject& holder = scene_parts::child(rival, "Star Template");
    holder.setActive(false);
    host::GameObject& star = scene_parts::part(holder, "Star", weaponLooks[2].look);
    star.addComponent<ShrikenModel>();
    // Looked up by name, so the text must stay the same as the one in addRivalShot.
    host::GameObject& container = *rival.findChild("Gun Shot Projectile");
    // Takes just the height of the held star: the thrower sits on the rival's centre line at y =
    // 1.1, not out at the hand's x and z.
    const Vec3 hand{0.0f, weaponLooks[2].look.position.y, 0.0f};
    scene_parts::placedChild(container, "Star Thrower", hand).addComponent<ShurikenCreate>().shuriken = star;
}

}  // namespace

host::GameObject& ArenaCharacterBuilder::buildPlayer(host::Scene& scene, const ArenaContent& arena) {
    const ArenaContent::Player& setup = arena.player;
    host::GameObject& player = scene.createObject("Player");
    player.setTag("Player");
    player.setLayer(GameLayers::player);
    // Just x and z come from the content; the height is PlayerController's constant.
    player.transform().setPosition({setup.position.x, PlayerController::staticYPos, setup.position.z});
    player_body::addStickMover(player, {setup.speedInspector, setup.bodyRadius, setup.bodyHeight});
    player.addComponent<FaceWalkingDirection>();
    player.addComponent<PlayerAnimatorController>();
    player.addComponent<PlayerControl>();
    player.addComponent<CoinPickUp>();
    player.addComponent<CriminalDelivery>();
    player.addComponent<PowerUp>();
    addModel(player, setup.color);
    host::GameObject& weapons = addWeapons(player, ArenaWeapon::Sword);
    auto& pickups = player.addComponent<CollectingObe>();
    // Slot i receives weapon child i, which relies on addWeapons creating the children in table
    // order. gunsInPlayer must not have more slots than there are weapons.
    for (std::size_t i = 0; i < pickups.gunsInPlayer.size(); ++i) pickups.gunsInPlayer[i] = weapons.child(i);
    addPlayerWeapon(player, setup);
    // Adds children of its own, so it has to run before addDeathModel, whose object is to stay the
    // last child.
    addPlayerEffects(player);
    addDeathModel(player, setup.color);
    return player;
}

// Builds one rival from the settings shared by all rivals and the name, colour and weapon in
// `look`. The rival's root is left active here, so keeping the template out of play is up to
// `holder`.
host::GameObject& ArenaCharacterBuilder::buildRivalTemplate(host::GameObject& holder,
                                                            const ArenaContent::Rivals& rivals,
                                                            const ArenaContent::RivalTemplate& look) {
    host::GameObject& rival = scene_parts::child(holder, look.name);
    rival.setTag("Enemy");
    rival.setLayer(GameLayers::enemy);
    auto& agent = rival.addComponent<host::NavAgent>();
    agent.speed = rivals.agent.speed;
    agent.acceleration = rivals.agent.acceleration;
    agent.radius = rivals.agent.radius;
    agent.stoppingDistance = rivals.agent.stoppingDistance;
    auto& roaming = rival.addComponent<EnemyControl>();
    // The mask contains the level layer alone, so the layers given here to characters and attack
    // volumes are not part of it.
    roaming.whatIsGround = host::PhysicsLayers::mask(GameLayers::level);
    roaming.walkPointRange = rivals.walkPointRange;
    rival.addComponent<EnemyAnimatorController>();
    rival.addComponent<EnemyRagdoll>();
    auto& body = rival.addComponent<host::BoxCollider>();
    body.setTrigger(true);
    body.setSize({rivals.bodySize, 2.0f, rivals.bodySize});
    // Half the height of 2, so that the box stands on the rival's origin instead of being sunk
    // halfway below it.
    body.setCenter({0.0f, 1.0f, 0.0f});
    addModel(rival, look.color);
    addWeapons(rival, look.weapon);
    addRivalShot(rival, rivals, look.color);
    addRivalRanges(rival, rivals);
    // Must follow addRivalShot, which creates the container the thrower is placed in, and precede
    // addDeathModel, since it adds a child to the rival.
    if (look.weapon == ArenaWeapon::Shuriken) addStarThrower(rival);
    addDeathModel(rival, look.color);
    return rival;
}

// The first child: the animated body, a figure in the character's colour whose right arm reaches forward to the
// weapons held in front of it.
host::GameObject& ArenaCharacterBuilder::addModel(host::GameObject& character, Color color) {
    host::GameObject& model = scene_parts::child(character, "Model");
    model.addComponent<host::Animator>();
    FigureBuilder::build(model, figureColors(color), FigureBuilder::Stance::Standing);
    // The arm exists only once the figure has been built, and the result is used without a test,
    // so the name has to match the one FigureBuilder gives it.
    model.findChild("Right Arm")->transform().setLocalEulerAngles(holdingArmDegrees);
    return model;
}

// Creates a part for all the weapons in the table and activates the held one, so changing weapon
// later is a matter of switching children rather than building them. A held index of 2 leaves just
// the star active.
host::GameObject& ArenaCharacterBuilder::addWeapons(host::GameObject& character, ArenaWeapon held) {
    host::GameObject& weapons = scene_parts::child(character, "Weapons");
    for (std::size_t i = 0; i < weaponLooks.size(); ++i)
        scene_parts::part(weapons, weaponLooks[i].name, weaponLooks[i].look)
            .setActive(i == static_cast<std::size_t>(held));
    return weapons;
}

// The last child: the body lying on the ground, shown in the character's place when it is knocked out.
void ArenaCharacterBuilder::addDeathModel(host::GameObject& character, Color color) {
    host::GameObject& model = scene_parts::child(character, "Death Model");
    // Averages each channel with 0.3, so {0.9, 0.1, 0.1} becomes {0.6, 0.2, 0.2}.
    const Color faded{(color.r + 0.3f) * 0.5f, (color.g + 0.3f) * 0.5f, (color.b + 0.3f) * 0.5f};  // greyed
    // On its back, the feet toward +z: turned face up about the feet, just above the ground.
    host::GameObject& body = scene_parts::placedChild(model, "Body", {0.0f, 0.16f, 0.9f}, {-90.0f, 0.0f, 0.0f});
    // The turn lays height along -z: a point 1.8 above the feet ends at z = 0.9 - 1.8 = -0.9. A
    // figure of that height is thus centred on the character's origin.
    FigureBuilder::build(body, figureColors(faded), FigureBuilder::Stance::Limp);
    // Switches off the outer object while "Body" keeps its own active flag, so activating the
    // model is enough to show the body.
    model.setActive(false);
}

// The swing with its wind, and the gun holder whose container each release of the stick switches on.
void ArenaCharacterBuilder::addPlayerWeapon(host::GameObject& player, const ArenaContent::Player& setup) {
    // This "Sword" holds the wind disc; the blade itself is the part of the same name under
    // "Weapons". Keep the two apart when looking either up by name.
    host::GameObject& swing = scene_parts::child(player, "Sword");
    host::GameObject& windEffect = scene_parts::part(swing, "WindVFX",
                                                     {PrimitiveShape::Cylinder,
                                                      wind,
                                                      {0.0f, 1.0f, 0.0f},
                                                      {setup.weaponReach * 2.0f, 0.05f, setup.weaponReach * 2.0f}});
    windEffect.setActive(false);
    host::GameObject& gun = scene_parts::child(player, "PlayerGun");
    gun.setTag("PlayerGun");
    host::GameObject& container = scene_parts::child(gun, "Gun Shot Projectile");
    host::GameObject& hitVolume = scene_parts::child(container, "Hit Volume");
    hitVolume.setTag("Destroyer");
    hitVolume.setLayer(GameLayers::attackRange);
    // Raised to y = 1, about the middle of the body, so the sphere covers a full circle round the
    // player and not just the side faced.
    addTriggerSphere(hitVolume, setup.weaponReach).setCenter({0.0f, 1.0f, 0.0f});
    hitVolume.addComponent<PlayerWeapon>();
    host::GameObject& reach = scene_parts::child(hitVolume, "Swing Reach");
    reach.setTag("Destroyer");
    reach.setLayer(GameLayers::attackRange);
    // Reaches half as far again as the sphere, but only ahead: with a weaponReach of 2 the sphere
    // extends 2 units and this box 3.
    addForwardVolume(reach, 1.5f, setup.weaponReach * 1.5f);
    reach.addComponent<CustomCollider>();
    // Both volumes below keep their own active flags, so switching the container on is enough to
    // bring them in together.
    container.setActive(false);
}

// The two bursts played when armor is put on.
void ArenaCharacterBuilder::addPlayerEffects(host::GameObject& player) {
    // Player is added here, apart from the components in buildPlayer, and its two effect fields
    // are filled below once both effects exist.
    auto& character = player.addComponent<Player>();
    host::ParticleEffect& shine = scene_parts::child(player, "Armor Shine").addComponent<host::ParticleEffect>();
    shine.color = steel;
    host::ParticleEffect& sparks = scene_parts::child(player, "Armor Sparks").addComponent<host::ParticleEffect>();
    sparks.color = {1.0f, 0.85f, 0.3f};
    character.ps = shine;
    character.ps1 = sparks;
}

// The inactive shot: a hit volume as wide as the shooter's reach, with a flash to see it by and a forward volume.
void ArenaCharacterBuilder::addRivalShot(host::GameObject& rival, const ArenaContent::Rivals& rivals, Color color) {
    host::GameObject& container = scene_parts::child(rival, "Gun Shot Projectile");
    host::GameObject& shot = scene_parts::child(container, "Shot");
    shot.setLayer(GameLayers::attackRange);
    addTriggerSphere(shot, rivals.shotRadius);
    shot.addComponent<GunShotProjectile>();
    const Color flash{color.r, color.g, color.b, 0.35f};
    // The collider takes a radius and the part a full width, hence the factor 2: a shotRadius of 3
    // needs a disc 6 across. The alpha of 0.35 keeps what lies under the flash visible.
    scene_parts::part(shot, "Flash",
                      {PrimitiveShape::Cylinder,
                       flash,
                       {0.0f, 0.1f, 0.0f},
                       {rivals.shotRadius * 2.0f, 0.05f, rivals.shotRadius * 2.0f}});
    host::GameObject& line = scene_parts::child(shot, "Shot Line");
    line.setLayer(GameLayers::attackRange);
    // With a shotRadius of 3 this box extends 4.5 ahead, past the sphere's edge, in a strip 1
    // wide.
    addForwardVolume(line, 1.0f, rivals.shotRadius * 1.5f);
    line.addComponent<CustomColliderEnemy>();
    container.setActive(false);
}

// "Ranges/Near Range" and "Ranges/Near Range/Far Range": the shot container is a child of the first one's
// grandparent and of the second one's great-grandparent, the rival itself.
void ArenaCharacterBuilder::addRivalRanges(host::GameObject& rival, const ArenaContent::Rivals& rivals) {
    // This object carries no component, yet it counts as a level in the climb to the rival.
    // Removing it, or adding another level, would make a fixed number of steps up end at the wrong
    // object.
    host::GameObject& ranges = scene_parts::child(rival, "Ranges");
    host::GameObject& nearRange = scene_parts::child(ranges, "Near Range");
    nearRange.setLayer(GameLayers::attackRange);
    addTriggerSphere(nearRange, rivals.nearRange);
    // The two ranges have separate delays in the content: shootDelay here and childShootDelay for
    // the far one.
    nearRange.addComponent<AttackInRange>().shootDelay = rivals.shootDelay;
    // Nested in the near range, so deactivating that one also takes this one out.
    host::GameObject& farRange = scene_parts::child(nearRange, "Far Range");
    farRange.setLayer(GameLayers::attackRange);
    addTriggerSphere(farRange, rivals.farRange);
    farRange.addComponent<AttackInRangeChild>().shootDelay = rivals.childShootDelay;
}
