/*
 * Turns pickup times into playback rates by walking up a scale, remembering the last step and time
 * between calls.
 */
#include "app/PickupRun.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Semitones above the first pickup of a run.
constexpr std::array<int, 9> scale{0, 2, 4, 7, 9, 12, 14, 16, 19};

}  // namespace

float PickupRun::pitchAt(double seconds) {
    const bool inRun = step_ >= 0 && seconds - last_ <= gapSeconds;
    step_ = inRun ? std::min(step_ + 1, static_cast<int>(scale.size()) - 1) : 0;
    last_ = seconds;
    // Twelve semitones double the rate, so step 5 gives 2.0.
    return std::exp2(static_cast<float>(scale[static_cast<std::size_t>(step_)]) / 12.0f);
}
