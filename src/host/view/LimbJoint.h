#pragma once
#include "host/core/Component.h"

namespace host {

// Marks an object as a joint of an animated figure (a hip or a shoulder): the front end turns it, and the limb
// below it, with the state of the nearest animator above (legs step while walking, the right arm strikes). Without
// an animator above, the joint keeps the rotation its transform gives it. Headless runs ignore it.
class LimbJoint : public ComponentOf<LimbJoint> {
public:
    enum class Limb { LeftLeg, RightLeg, LeftArm, RightArm };

    Limb limb = Limb::LeftLeg;
};

}  // namespace host
