#pragma once
#include <span>

// Keeps a mix below a ceiling without clipping it: when a sample would go above the ceiling, the gain drops at
// once to just what keeps it there, then recovers smoothly over the release time, so a burst of sounds gets
// quieter for a moment instead of distorting. It looks at no samples ahead, so it adds no delay.
class PeakLimiter {
public:
    PeakLimiter(float ceiling, float releaseSeconds, int sampleRate);

    // Limits the samples in place.
    void process(std::span<float> samples);
    float gain() const { return gain_; }

private:
    float ceiling_;
    float recovery_;  // share of the way back to full gain made per sample
    float gain_ = 1.0f;
};
