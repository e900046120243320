/*
 * Breaks a prop on contact with a "Destroyer" or by a developer key; both paths end in
 * DestroyThisObject. That method drops a pickup, spawns the broken version, pushes nearby bodies,
 * plays the sound and removes the prop. The push depends on the layer mask that the first frame
 * looks up.
 */
#include "arena/Destructables.h"

#include "arena/DeveloperKeys.h"
#include "common/Quat.h"
#include "host/base/DevLog.h"
#include "host/base/Random.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"
#include "host/physics/Collider.h"
#include "host/physics/PhysicsModule.h"
#include "host/physics/Rigidbody.h"
#include "hud/FeedbackSounds.h"

namespace {
constexpr const char* pushedLayer = "Chest";
constexpr float chestTurnDegrees = 180.0f;
}  // namespace

void Destructables::OnFirstFrame() {
    host::PhysicsModule* physics = host::PhysicsModule::of(*this);
    const int layer = physics ? physics->layers().indexOf(pushedLayer) : -1;
    // An unknown layer, or no physics module, gives a mask with no bits set, so Detonate selects
    // no layer.
    layerMask = host::PhysicsLayers::isValid(layer) ? host::PhysicsLayers::mask(layer) : 0u;
    if (isChest) transform().rotate({0.0f, chestTurnDegrees, 0.0f});
}

// Developer shortcut: A breaks every breakable, whether or not it was broken already this frame.
void Destructables::OnUpdate() {
    if (DeveloperKeys::WentDown(engine(), host::Key::A)) DestroyThisObject();
}

void Destructables::OnTriggerEnter(host::Collider& other) {
    if (isDestroyed || !other.gameObject().compareTag("Destroyer")) return;
    engine().devLog().write("destyoer");
    // Set before breaking, so a second "Destroyer" contact with the same prop returns at the check
    // above.
    isDestroyed = true;
    DestroyThisObject();
}

void Destructables::Detonate() {
    const host::PhysicsModule* physics = host::PhysicsModule::of(*this);
    if (!physics) return;
    const Vec3 centre = bomb ? bomb->transform().position() : transform().position();
    for (const host::Ref<host::Collider>& collider : physics->overlapSphere(centre, radius, layerMask)) {
        if (!collider) continue;
        // A collider without a rigid body has nothing to push and is passed over.
        if (host::Ref<host::Rigidbody> body = collider->attachedRigidbody())
            body->addExplosionForce(power, centre, radius, upForce);
    }
}

void Destructables::DestroyThisObject() {
    DropRandomPowerUp();
    // The broken version is created before the push, so that its pieces exist when Detonate looks
    // for bodies.
    LeaveDestroyedVersion();
    Detonate();
    FeedbackSounds::PlayIn(scene(), SoundMoment::ArenaExplosion);
    scene().destroy(gameObject());
}

void Destructables::DropRandomPowerUp() {
    // An empty list has no valid index to draw, so it must leave before the call to range.
    if (createdPowerUp.empty()) return;
    const int index = engine().random().range(0, static_cast<int>(createdPowerUp.size()));
    const host::Ref<host::GameObject>& pickup = createdPowerUp[static_cast<std::size_t>(index)];
    if (pickup) scene().instantiate(*pickup, transform().position(), Quat::identity());
}

void Destructables::LeaveDestroyedVersion() {
    if (destroyedVersion) scene().instantiate(*destroyedVersion, transform().position(), transform().rotation());
}
