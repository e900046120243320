/*
 * Takes the strength from the true distance before shifting the aim, so the modifier turns the
 * push without weakening it.
 */
#include "host/physics/world/ExplosionPush.h"

namespace host {

Vec3 explosionPush(Vec3 bodyCentre, float force, Vec3 centre, float radius, float upwardsModifier) {
    Vec3 away = bodyCentre - centre;
    const float reach = away.length();
    if (radius > 0.0f && reach > radius) return Vec3::zero();
    // At distance 2 of radius 8, force 10 gives 7.5.
    const float falloff = radius > 0.0f ? 1.0f - reach / radius : 1.0f;
    away.y += upwardsModifier;
    Vec3 direction = away.normalized();
    if (direction == Vec3::zero()) direction = Vec3::up();
    return direction * (force * falloff);
}

}  // namespace host
