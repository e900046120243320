/*
 * Moves a world gem frame by frame: it spins, and after SetTarget it also hops, with
 * currentCounter as the hop's clock. The first hop frame fixes the start and the apex, while the
 * landing point is read anew each frame, so the gem still ends on one that moves. The ground path
 * is a straight line and the height follows a sine. A touch by the player passes the gem's
 * position on and destroys it.
 */
#include "economy/GemMovement.h"

#include <algorithm>
#include <cmath>

#include "combat/EnemyDetect.h"
#include "economy/GemPickUpAnimations.h"
#include "host/core/Engine.h"
#include "host/core/FrameTime.h"
#include "host/core/Scene.h"
#include "host/physics/Collider.h"
#include "host/services/HapticsClient.h"
#include "hud/SoundPlayer.h"

namespace {

constexpr float pi = 3.1415927f;

float lerpClamped(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

void GemMovement::SetTarget(host::Ref<host::GameObject> landingPoint) {
    target = landingPoint;
    isFlying = true;
}

void GemMovement::OnUpdate() {
    if (isRotating) Spin();
    if (isFlying) Hop();
}

void GemMovement::Spin() { transform().rotate({0.0f, rotSpeed * time().deltaTime, 0.0f}); }

void GemMovement::Hop() {
    if (!target) {  // the landing point is gone: the gem rests where it is
        isFlying = targetSet = false;
        currentCounter = 0.0f;
        return;
    }
    const Vec3 landing = target->transform().position();
    // Once per hop: taking the start again each frame would interpolate from the gem's moving
    // position and bend the path.
    if (!targetSet) TakeHopStart(landing);
    targetSet = true;
    currentCounter += time().deltaTime;
    // A delivery time of zero or less lands the gem on its first hop frame and avoids the
    // division.
    const float t = deliveryTime > 0.0f ? currentCounter / deliveryTime : 1.0f;
    if (t >= 1.0f) {
        Land(landing);
        return;
    }
    const Vec3 ground = lerp(initialPos, landing, t);
    transform().setPosition({ground.x, HopHeight(t, landing), ground.z});
}

void GemMovement::TakeHopStart(Vec3 landing) {
    initialPos = transform().position();
    yTarget = landing.y + jumpCoefficient;
}

void GemMovement::Land(Vec3 landing) {
    targetSet = false;
    currentCounter = 0.0f;
    // Set exactly, because the last frame usually steps past t = 1.
    transform().setPosition(landing);
    isFlying = false;
}

// Up to the apex in the first half, down to the landing point's current height in the second.
float GemMovement::HopHeight(float t, Vec3 landing) const {
    // The sine rises to 1 at t = 0.5 and falls back, so both halves meet at the apex. With start
    // 0, landing 1 and apex 3, the height is about 2.12 at t = 0.25, 3 at 0.5 and about 2.41 at
    // 0.75.
    const float arc = std::sin(pi * t);
    return t <= 0.5f ? lerpClamped(initialPos.y, yTarget, arc) : lerpClamped(yTarget, landing.y, 1.0f - arc);
}

void GemMovement::OnTriggerEnter(host::Collider& other) {
    // A second touch in the same step finds the gem already on its way out.
    if (!other.gameObject().compareTag("Player") || gameObject().isPendingDestroy()) return;
    PickUp();
}

void GemMovement::PickUp() {
    if (EnemyDetect::hapticsSupported) engine().haptics().play(host::HapticPreset::HeavyImpact);
    // No gems are credited here; the flight does that, working from a copy of the position, so the
    // gem can be destroyed right after.
    if (auto* flights = scene().findObjectOfType<GemPickUpAnimations>()) flights->StartGemMove(transform().position());
    if (auto* sounds = scene().findObjectOfType<SoundPlayer>()) sounds->PlayGemSound();
    scene().destroy(gameObject());
}
