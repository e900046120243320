/*
 * Keeps a small motion state per animator and works its poses out from that. poseFor comes first
 * for a figure: it advances the walk phase, stamps strike and win times, and returns a body matrix
 * with a pointer to the state. limbTurn reads the same state, so limbs and body stay in step.
 * endFrame closes the frame and drops figures that poseFor did not see.
 */
#include "app/MemberPoses.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "host/view/Animator.h"

namespace {

using Limb = host::LimbJoint::Limb;

constexpr float pi = std::numbers::pi_v<float>;
constexpr float stepsPerSecond = 1.8f;  // a bob per step: the body rises twice per stride
constexpr float bobHeight = 0.08f;
constexpr float swayDegrees = 4.0f;
constexpr float legSwingDegrees = 34.0f;
constexpr float armSwingDegrees = 28.0f;
constexpr double strikeSeconds = 0.4;
constexpr float strikeDegrees = 120.0f;  // the right arm's forward swing at its height
constexpr float strikeLeanDegrees = 8.0f;
constexpr float cheerJumpsPerSecond = 1.2f;
constexpr float cheerJumpHeight = 0.4f;
constexpr float cheerTurnDegreesPerSecond = 240.0f;
constexpr float cheerArmDegrees = 150.0f;
constexpr std::array<const char*, 5> strikeTriggers{"FireTrigger", "SwordHit", "ShovelHit", "ShurikenHit", "GunHit"};

// 0 .. 1 .. 0 over the `seconds` after `start`; 0 outside them.
float swingShare(double start, double time, double seconds) {
    const double since = time - start;
    if (start < 0.0 || since >= seconds) return 0.0f;
    // Half a sine wave: 0.1 s into a 0.4 s swing gives about 0.71, and the peak of 1 comes at 0.2
    // s.
    return std::sin(pi * static_cast<float>(since / seconds));
}

}  // namespace

MemberPoses::Posed MemberPoses::poseFor(host::Animator& animator, Vec3 worldPosition, Quat worldRotation,
                                        float heightScale, double time, float dt) {
    auto [entry, isNew] = states_.try_emplace(animator.handle().key());
    State& state = entry->second;
    // Spreads the starting phases so that figures added together do not step in unison: the second
    // one starts at about 2.4 radians.
    if (isNew)
        state.walkPhase = std::fmod(static_cast<float>(nextPhaseSeed_++) * 2.399963f, 2.0f * pi);  // golden angle
    state.seen = true;
    const bool walking = animator.getBool("isWalking") || animator.getBool("isRunning");
    // Capped at 1 so that a frame longer than 0.125 s lands on the target instead of passing it.
    state.walkBlend += ((walking ? 1.0f : 0.0f) - state.walkBlend) * std::min(1.0f, dt * 8.0f);
    state.walkPhase = std::fmod(state.walkPhase + dt * stepsPerSecond * pi * state.walkBlend, 2.0f * pi);
    // There is no early exit: triggers set in the same frame are all consumed and start one swing.
    for (const char* trigger : strikeTriggers)
        if (animator.consumeTrigger(trigger)) state.strikeStart = time;
    if (animator.consumeTrigger("Win")) state.winStart = time;

    // Read right to left: move the origin to zero, undo the rotation, pose in the figure's own
    // axes, then put both back.
    const Mat4 pose = Mat4::translation(worldPosition) * Mat4::rotation(worldRotation) *
                      localPose(state, heightScale, time) * Mat4::rotation(worldRotation.inverse()) *
                      Mat4::translation(-worldPosition);
    // An unordered_map keeps element addresses when it grows, so posing further figures leaves
    // this pointer valid.
    return {pose, &state};
}

Mat4 MemberPoses::localPose(const State& state, float heightScale, double time) {
    float lift = std::abs(std::sin(state.walkPhase)) * bobHeight * state.walkBlend;
    Vec3 euler{swingShare(state.strikeStart, time, strikeSeconds) * strikeLeanDegrees, 0.0f,
               std::sin(state.walkPhase) * swayDegrees * state.walkBlend};
    if (state.winStart >= 0.0) {
        const auto cheering = static_cast<float>(time - state.winStart);
        lift += std::abs(std::sin(cheering * cheerJumpsPerSecond * pi)) * cheerJumpHeight;
        euler.y = std::fmod(cheering * cheerTurnDegreesPerSecond, 360.0f);
    }
    return Mat4::translation({0.0f, lift * heightScale, 0.0f}) * Mat4::rotation(Quat::fromEuler(euler));
}

// Turns about the joint's x axis: a negative angle swings the limb forward.
Quat MemberPoses::limbTurn(const State& state, Limb limb, double time) {
    const float stride = std::sin(state.walkPhase) * state.walkBlend;
    const bool left = limb == Limb::LeftLeg || limb == Limb::LeftArm;
    // The left leg and right arm get +1 below, the others -1.
    const bool arm = limb == Limb::LeftArm || limb == Limb::RightArm;
    // Each arm swings with the opposite leg.
    float degrees = (arm ? armSwingDegrees : legSwingDegrees) * stride * ((left != arm) ? 1.0f : -1.0f);
    if (limb == Limb::RightArm) degrees -= swingShare(state.strikeStart, time, strikeSeconds) * strikeDegrees;
    if (arm && state.winStart >= 0.0) {
        const auto cheering = static_cast<float>(time - state.winStart);
        // Replaces the walk and strike angles, swaying between -165 and -135 degrees once per
        // jump.
        degrees = -cheerArmDegrees + std::sin(cheering * 2.0f * pi * cheerJumpsPerSecond) * 15.0f;
    }
    return Quat::fromEuler({degrees, 0.0f, 0.0f});
}

void MemberPoses::endFrame() {
    // Must run before the flags are cleared, or every state would be erased.
    std::erase_if(states_, [](const auto& entry) { return !entry.second.seen; });
    for (auto& [key, state] : states_) state.seen = false;
}
