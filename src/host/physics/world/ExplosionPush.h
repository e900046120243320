#pragma once
#include "common/Vec3.h"

namespace host {

// The push an explosion at `centre` gives a body whose centre is at `bodyCentre`: `force` x (1 - distance / radius)
// away from the centre, aimed as if from `upwardsModifier` below it; zero beyond the radius (a radius <= 0 reaches
// everywhere at full force). A body at the centre itself is pushed straight up.
Vec3 explosionPush(Vec3 bodyCentre, float force, Vec3 centre, float radius, float upwardsModifier);

}  // namespace host
