#pragma once
#include "common/Quat.h"
#include "common/Vec3.h"

namespace host {

// Pose of a simulated body's object, ready to copy to its transform.
struct BodyPose {
    Vec3 position;
    Quat rotation;
};

}  // namespace host
