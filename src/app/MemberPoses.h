#pragma once
#include <cstdint>
#include <unordered_map>

#include "common/Mat4.h"
#include "common/Quat.h"
#include "common/Vec3.h"
#include "host/view/LimbJoint.h"

namespace host {
class Animator;
}

// Turns the animator parameters of figures (crowd members, the arena's characters) into motion of their primitive
// bodies: while "isWalking" (or "isRunning") is set the body bobs and its legs and arms swing; after each strike
// trigger ("FireTrigger", or an arena weapon's hit) the right arm swings forward; after "Win" the figure jumps and
// turns with both arms up. The front end consumes those triggers. Motion follows scaled game time, so it stands
// still with the game.
class MemberPoses {
public:
    struct State {
        float walkPhase = 0.0f;  // radians
        float walkBlend = 0.0f;  // 0 standing .. 1 walking
        double strikeStart = -1.0;
        double winStart = -1.0;
        bool seen = true;
    };
    struct Posed {
        Mat4 pose;           // for the animator's object and everything below it
        const State* state;  // for the limb joints below it; valid until endFrame
    };

    // The pose is applied about the object's own origin and axes. `dt` is the frame's scaled time.
    Posed poseFor(host::Animator& animator, Vec3 worldPosition, Quat worldRotation, float heightScale, double time,
                  float dt);
    // The turn of a limb joint below an animator in `state`, after the joint's own rotation.
    static Quat limbTurn(const State& state, host::LimbJoint::Limb limb, double time);
    // Forgets animators not posed since the previous call.
    void endFrame();

private:
    static Mat4 localPose(const State& state, float heightScale, double time);

    std::unordered_map<uint64_t, State> states_;
    uint32_t nextPhaseSeed_ = 0;
};
