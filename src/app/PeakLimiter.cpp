/*
 * Applies a running gain to each sample; the gain carries over between calls, so a stream can be
 * processed in blocks.
 */
#include "app/PeakLimiter.h"

#include <algorithm>
#include <cmath>

PeakLimiter::PeakLimiter(float ceiling, float releaseSeconds, int sampleRate)
    : ceiling_(ceiling),
      recovery_(1.0f - std::exp(-1.0f / (releaseSeconds * static_cast<float>(std::max(sampleRate, 1))))) {}

void PeakLimiter::process(std::span<float> samples) {
    for (float& sample : samples) {
        const float magnitude = std::abs(sample);
        // Magnitude 1.6 with a ceiling of 0.8 allows a gain of 0.5.
        const float allowed = magnitude > ceiling_ ? ceiling_ / magnitude : 1.0f;
        gain_ = allowed < gain_ ? allowed : gain_ + (allowed - gain_) * recovery_;
        sample *= gain_;
    }
}
