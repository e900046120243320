#include "app/MemberPoses.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/view/Animator.h"

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float stepsPerSecond = 1.8f;  // a bob per step: the body rises twice per stride
constexpr float bobHeight = 0.15f;
constexpr float swayDegrees = 7.0f;
constexpr double throwSeconds = 0.4;
constexpr float throwDegrees = 40.0f;
constexpr float cheerJumpsPerSecond = 1.2f;
constexpr float cheerJumpHeight = 0.4f;
constexpr float cheerTurnDegreesPerSecond = 240.0f;

uint64_t keyOf(const host::Animator& animator) {
    const host::Handle h = animator.handle();
    return (static_cast<uint64_t>(h.index) << 32) | h.generation;
}

}  // namespace

Mat4 MemberPoses::poseFor(host::Animator& animator, Vec3 worldPosition, Quat worldRotation, float heightScale,
                          double time, float dt) {
    auto [entry, isNew] = states_.try_emplace(keyOf(animator));
    State& state = entry->second;
    if (isNew)
        state.walkPhase = std::fmod(static_cast<float>(nextPhaseSeed_++) * 2.399963f, 2.0f * pi);  // golden angle
    state.seen = true;
    const bool walking = animator.getBool("isWalking");
    state.walkBlend += ((walking ? 1.0f : 0.0f) - state.walkBlend) * std::min(1.0f, dt * 8.0f);
    state.walkPhase = std::fmod(state.walkPhase + dt * stepsPerSecond * pi * state.walkBlend, 2.0f * pi);
    if (animator.consumeTrigger("FireTrigger")) state.throwStart = time;
    if (animator.consumeTrigger("Win")) state.winStart = time;

    return Mat4::translation(worldPosition) * Mat4::rotation(worldRotation) * localPose(state, heightScale, time) *
           Mat4::rotation(worldRotation.inverse()) * Mat4::translation(-worldPosition);
}

Mat4 MemberPoses::localPose(const State& state, float heightScale, double time) {
    float lift = std::abs(std::sin(state.walkPhase)) * bobHeight * state.walkBlend;
    Vec3 euler{0.0f, 0.0f, std::sin(state.walkPhase) * swayDegrees * state.walkBlend};
    const double sinceThrow = time - state.throwStart;
    if (state.throwStart >= 0.0 && sinceThrow < throwSeconds)
        euler.x = std::sin(pi * static_cast<float>(sinceThrow / throwSeconds)) * throwDegrees;
    if (state.winStart >= 0.0) {
        const auto cheering = static_cast<float>(time - state.winStart);
        lift += std::abs(std::sin(cheering * cheerJumpsPerSecond * pi)) * cheerJumpHeight;
        euler.y = std::fmod(cheering * cheerTurnDegreesPerSecond, 360.0f);
    }
    return Mat4::translation({0.0f, lift * heightScale, 0.0f}) * Mat4::rotation(Quat::fromEuler(euler));
}

void MemberPoses::endFrame() {
    std::erase_if(states_, [](const auto& entry) { return !entry.second.seen; });
    for (auto& [key, state] : states_) state.seen = false;
}
