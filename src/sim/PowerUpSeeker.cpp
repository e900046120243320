/*
 * Steers toward the nearest active pickup, measuring distances flat on the ground. The target is
 * searched for only when a look is due; between looks, the time limit and the direction are worked
 * out from the target already held and the current positions.
 */
#include "sim/PowerUpSeeker.h"

#include <algorithm>

#include "economy/PowerUpPickup.h"
#include "host/core/Scene.h"

namespace {

Vec3 onGround(Vec3 point) { return {point.x, 0.0f, point.z}; }

}  // namespace

std::optional<Vec3> PowerUpSeeker::course(const host::Scene& scene, double now) {
    if (now + 1e-9 >= nextLookAt_) lookForTarget(scene, now);
    if (!target_ || !crowd_) return std::nullopt;
    // A chase begun at 10.0 ends on the first call after 14.0; listing the pickup keeps the next
    // look from choosing it again.
    if (now - chasedSince_ > giveUpSeconds) {
        abandoned_.push_back(target_);
        target_ = nullptr;
        return std::nullopt;
    }
    const Vec3 way = onGround(target_->transform().position()) - onGround(crowd_->transform().position());
    if (way.length() < 1e-3f) return std::nullopt;
    return way.normalized();
}

void PowerUpSeeker::lookForTarget(const host::Scene& scene, double now) {
    nextLookAt_ = now + lookSeconds;
    if (!crowd_) crowd_ = scene.findWithTag("Player");
    if (!crowd_) return;
    const Vec3 crowd = crowd_->transform().position();
    std::erase_if(abandoned_, [](const host::Ref<host::GameObject>& pickup) { return !pickup; });
    host::GameObject* nearest = nullptr;
    float nearestDistance = reach;
    // Pickups are placed loose in the arena, at the scene's root; looking at the roots only keeps the search cheap.
    for (const auto& root : scene.roots()) {
        host::GameObject& object = *root;
        const auto* pickup = object.activeSelf() ? object.getComponent<PowerUpPickup>() : nullptr;
        if (!pickup || !pickup->enabled()) continue;
        const float distance = (onGround(object.transform().position()) - onGround(crowd)).length();
        // A pickup exactly at the limit still counts, and of two equally near the later root wins.
        if (distance > nearestDistance || isAbandoned(object)) continue;
        nearest = &object;
        nearestDistance = distance;
    }
    // Finding the same target again must not restart the clock, or looks every 0.25 s would keep
    // the limit from ever running out.
    if (nearest != target_.get()) chasedSince_ = now;
    target_ = nearest;
}

bool PowerUpSeeker::isAbandoned(const host::GameObject& pickup) const {
    return std::any_of(abandoned_.begin(), abandoned_.end(),
                       [&pickup](const host::Ref<host::GameObject>& gone) { return gone.get() == &pickup; });
}
