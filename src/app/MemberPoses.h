#pragma once
#include <cstdint>
#include <unordered_map>

#include "common/Mat4.h"
#include "common/Quat.h"
#include "common/Vec3.h"

namespace host {
class Animator;
}

// Turns the animator parameters of crowd members into simple motion of their primitive bodies: a bob and sway
// while "isWalking" is set, a forward swing after each "FireTrigger" and a jumping, turning cheer after "Win".
// The front end consumes those triggers. Motion follows scaled game time, so it stands still with the game.
class MemberPoses {
public:
    // A matrix for the animator's object and everything below it: the pose applied about the object's own origin
    // and axes. `dt` is the frame's scaled time.
    Mat4 poseFor(host::Animator& animator, Vec3 worldPosition, Quat worldRotation, float heightScale, double time,
                 float dt);
    // Forgets animators not posed since the previous call.
    void endFrame();

private:
    struct State {
        float walkPhase = 0.0f;  // radians
        float walkBlend = 0.0f;  // 0 standing .. 1 walking
        double throwStart = -1.0;
        double winStart = -1.0;
        bool seen = true;
    };

    static Mat4 localPose(const State& state, float heightScale, double time);

    std::unordered_map<uint64_t, State> states_;
    uint32_t nextPhaseSeed_ = 0;
};
