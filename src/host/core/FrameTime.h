#pragma once
#include <cstdint>

namespace host {

// The clock as components read it. During physics-step hooks `deltaTime` is the fixed step.
struct FrameTime {
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;
    static constexpr float fixedDeltaTime = 1.0f / 50.0f;
    // Waits count as due this much early, so that summed frame times that miss a due time by float
    // rounding (60 frames of 1/60 s adding up to 0.99999994 s) do not slip by a whole frame.
    static constexpr double dueTolerance = 1e-5;

    float deltaTime = 0.0f;          // scaled: min(real frame time, 1/3 s) x time scale
    float unscaledDeltaTime = 0.0f;  // real frame time
    float smoothDeltaTime = 0.0f;    // scaled frame time smoothed over recent frames
    float timeScale = 1.0f;
    double time = 0.0;  // scaled seconds since the engine started
    double unscaledTime = 0.0;
    uint64_t frameCount = 0;  // frames begun so far; the current frame's number
};

}  // namespace host
