/*
 * Assembles the prototype objects of the game scene once, all as children of one switched-off
 * holder, and hands them back in a SceneTemplates. The build method drives the rest: the private
 * methods each create one child of the holder, add its components and model pieces, and return it
 * for build to file by era or type. The ragdoll's push and the projectile's flight take their
 * numbers from SceneContent, while body sizes and trigger radii are fixed here. The gem and the
 * power-ups share one trigger helper, so they sit on the same layer and at the same height.
 */
#include "content/TemplateBuilder.h"

#include <array>
#include <string>

#include "common/MemberPaths.h"
#include "content/CampBuilder.h"
#include "content/EraLook.h"
#include "content/GameLayers.h"
#include "content/MemberModel.h"
#include "content/PickupIcons.h"
#include "content/SceneParts.h"
#include "crowds/RagdollHandler.h"
#include "crowds/RagdollUpForce.h"
#include "economy/GemMovement.h"
#include "host/physics/CapsuleCollider.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"
#include "years/MovementRotationProjectile.h"

namespace {

using host::PrimitiveShape;

constexpr float memberRadius = 0.3f;
constexpr float memberHeight = 1.8f;
constexpr float pickupHeight = 0.8f;  // pickups float this high, centred on their trigger sphere

// Has the same red, green and blue as ui_colors::gem, so the gem in the arena matches the one on
// the interface; change both together.
constexpr PartLook gemLook{PrimitiveShape::Gem, {0.2f, 0.95f, 0.8f}, {0.0f, pickupHeight, 0.0f}, {0.5f, 0.45f, 0.5f}};

// The looks are picked by type index alone, so reordering the table below would give a type
// another type's name and model.
struct PowerUpLook {
    const char* name;
    pickup_icons::Icon icon;  // the model's pieces, from its centre
    Color color;              // of the disc under it
};

// In the order of the power-up types: speed, years, damage, fire rate.
constexpr std::array<PowerUpLook, SceneTemplates::powerUpCount> powerUpLooks{{
    {"PowerUp Speed", pickup_icons::speed, pickup_icons::speedYellow},
    {"PowerUp Year", pickup_icons::years, pickup_icons::yearGold},
    {"PowerUp Damage", pickup_icons::damage, pickup_icons::damageRed},
    {"PowerUp FireRate", pickup_icons::fireRate, pickup_icons::fireOrange},
}};

// A trigger sphere around a pickup's model.
void addPickupTrigger(host::GameObject& pickup, float radius) {
    pickup.setLayer(GameLayers::pickup);
    auto& trigger = pickup.addComponent<host::SphereCollider>();
    trigger.setTrigger(true);
    trigger.setRadius(radius);
    // Lifts the sphere to the model while the object's origin stays at ground level: the gem's
    // radius of 0.6 covers heights 0.2 to 1.4, and a power-up's 0.9 covers -0.1 to 1.7.
    trigger.setCenter({0.0f, pickupHeight, 0.0f});
}

}  // namespace

SceneTemplates TemplateBuilder::build(host::Scene& scene, const SceneContent& content) {
    host::GameObject& holder = scene.createObject("Templates");
    // Done before the first template is added, so that none of them is built under an active
    // parent.
    holder.setActive(false);
    SceneTemplates templates;
    templates.ragdoll = ragdoll(holder, content.ragdoll);
    // Eras count from firstEra but the array from 0, hence the subtraction. The thrown method
    // repeats it to pick the name and look of the same era.
    for (int era = firstEra; era <= lastEra; ++era)
        templates.thrown[static_cast<std::size_t>(era - firstEra)] = thrown(holder, era, content.projectiles);
    templates.gem = gem(holder);
    for (std::size_t type = 0; type < templates.powerUps.size(); ++type)
        templates.powerUps[type] = powerUp(holder, type);
    // The index is cast straight to a CampKind, so the array's order follows the enum's values.
    for (std::size_t kind = 0; kind < templates.brokenCamps.size(); ++kind)
        templates.brokenCamps[kind] = CampBuilder::buildBroken(holder, static_cast<LevelLayout::CampKind>(kind));
    return templates;
}

// A body with a rigid body on a capsule and, as its child "Animator", a member model to dress for the era.
host::GameObject& TemplateBuilder::ragdoll(host::GameObject& holder, const SceneContent::Ragdoll& push) {
    host::GameObject& body = scene_parts::child(holder, "Ragdoll");
    body.setLayer(GameLayers::ragdoll);
    auto& rigidbody = body.addComponent<host::Rigidbody>();
    auto& capsule = body.addComponent<host::CapsuleCollider>();
    capsule.setRadius(memberRadius);
    capsule.setHeight(memberHeight);
    // Centred at 0.9, the capsule spans 0 to 1.8 above the origin, which is therefore at the feet.
    // That is why spawnRagdoll can stand a copy on the ground by setting its y to 0.
    capsule.setCenter({0.0f, memberHeight * 0.5f, 0.0f});
    auto& handler = body.addComponent<RagdollHandler>();
    handler.rb = rigidbody;
    handler.forceMin = push.forceMin;
    handler.forceMax = push.forceMax;
    auto& upForce = body.addComponent<RagdollUpForce>();
    upForce.force = push.upForce;
    upForce.angularVel = push.angularVel;
    MemberModel::build(body, std::string(playerMemberName), {playerWeaponHolderPath, false, std::nullopt, true});
    return body;
}

// A homing projectile whose first child is its spinning model.
host::GameObject& TemplateBuilder::thrown(host::GameObject& holder, int era, const SceneContent::Projectiles& flight) {
    const auto column = static_cast<std::size_t>(era - firstEra);
    host::GameObject& projectile = scene_parts::child(holder, "Thrown " + std::string(eraWeaponNames[column]));
    auto& movement = projectile.addComponent<MovementRotationProjectile>();
    movement.speed = flight.speed;
    movement.rotationSpeed = flight.rotationSpeed;
    scene_parts::part(projectile, "Model", era_look::thrown[column]);
    return projectile;
}

host::GameObject& TemplateBuilder::gem(host::GameObject& holder) {
    host::GameObject& gem = scene_parts::child(holder, "Gem");
    addPickupTrigger(gem, 0.6f);
    scene_parts::part(gem, "Model", gemLook);
    gem.addComponent<GemMovement>();
    return gem;
}

host::GameObject& TemplateBuilder::powerUp(host::GameObject& holder, std::size_t type) {
    const PowerUpLook& look = powerUpLooks[type];
    host::GameObject& pickup = scene_parts::child(holder, look.name);
    addPickupTrigger(pickup, 0.9f);
    // The pieces hang on a child already raised to pickup height, so their offsets count from the
    // model's centre. The disc is a child of the pickup itself and stays near the ground.
    host::GameObject& model = scene_parts::placedChild(pickup, "Model", {0.0f, pickupHeight, 0.0f});
    for (const pickup_icons::Piece& piece : look.icon) scene_parts::part(model, std::string(piece.name), piece.look);
    const Color glow{look.color.r, look.color.g, look.color.b, 0.5f};
    scene_parts::part(pickup, "Disc", {PrimitiveShape::Cylinder, glow, {0.0f, 0.03f, 0.0f}, {1.3f, 0.03f, 1.3f}});
    return pickup;
}
