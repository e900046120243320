/*
 * Computes tones and filtered noise sample by sample and sums them into a shared buffer. Both add
 * functions hand place a lambda that carries its phase or filter state from one sample to the
 * next, so the samples must be computed in order. Sums have no limit of their own; normalise
 * scales whatever was added before it.
 */
#include "app/SynthParts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace synth_parts {
namespace {

constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float releaseSeconds = 0.004f;

// Only the fraction of `cycles` matters. The triangle starts at its peak (phase 0 gives 1, phase
// 0.5 gives -1), so it relies on the attack to begin from silence.
float waveAt(Wave wave, float cycles) {
    const float phase = cycles - std::floor(cycles);
    switch (wave) {
        case Wave::Sine: return std::sin(twoPi * phase);
        case Wave::Triangle: return 4.0f * std::abs(phase - 0.5f) - 1.0f;
        case Wave::Square: return phase < 0.5f ? 0.6f : -0.6f;  // as loud to the ear as the others
        case Wave::Saw: return 0.8f * (2.0f * phase - 1.0f);
    }
    return 0.0f;
}

// Attack, exponential decay and the short release at the end, at `t` seconds into a sound of `seconds`.
float envelope(float t, float seconds, float attack, float decay) {
    // An attack of zero means full level at once and must not reach the division.
    const float rise = attack > 0.0f ? std::min(t / attack, 1.0f) : 1.0f;
    // Falls from 1 to 0 over the last 4 ms: with 2 ms left it is 0.5.
    const float release = std::clamp((seconds - t) / releaseSeconds, 0.0f, 1.0f);
    return rise * release * std::exp(-decay * t);
}

// Runs `sample(i, t)` for each sample of a sound placed at `start` for `seconds` and adds what it returns.
template <class F>
void place(Samples& out, int sampleRate, float start, float seconds, bool wrap, F&& sample) {
    const auto rate = static_cast<float>(sampleRate);
    const auto first = static_cast<std::size_t>(std::lround(start * rate));
    const auto count = static_cast<std::size_t>(std::lround(seconds * rate));
    // At 1000 samples a second, a sound at 0.5 s lasting 1 s covers 500 to 1499, and the buffer
    // grows to 1500. Wrapped into a buffer of 1200, its last 300 samples land on 0 to 299.
    if (!wrap && out.size() < first + count) out.resize(first + count, 0.0f);
    // A wrapped sound has no length to wrap around in an empty buffer, and the remainder below
    // would divide by zero.
    if (out.empty()) return;
    for (std::size_t i = 0; i < count; ++i) out[(first + i) % out.size()] += sample(static_cast<float>(i) / rate);
}

// A small generator of its own, so every build and run makes the same noise.
class NoiseSource {
public:
    float next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        // The top 24 bits divided by 2^23 give 0 to just under 2, shifted to -1..1.
        return static_cast<float>(static_cast<double>(state_ >> 40) / static_cast<double>(1ULL << 23)) - 1.0f;
    }

private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

}  // namespace

// Twelve notes double the frequency: 81 gives 880 Hz and 57 gives 220 Hz.
float noteHz(float midiNote) { return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f); }

void add(Samples& out, int sampleRate, const Tone& tone, bool wrap) {
    const auto rate = static_cast<float>(sampleRate);
    const float ratio = tone.endHz / tone.startHz;
    float cycles = 0.0f;
    place(out, sampleRate, tone.start, tone.seconds, wrap, [&](float t) {
        // The phase is summed step by step because the frequency changes on the way; multiplying
        // the current frequency by t would bend the glide. From 440 to 880 Hz the halfway point is
        // about 622 Hz.
        cycles += (ratio == 1.0f ? tone.startHz : tone.startHz * std::pow(ratio, t / tone.seconds)) / rate;
        const float tremolo = tone.tremoloHz > 0.0f ? 0.75f + 0.25f * std::sin(twoPi * tone.tremoloHz * t) : 1.0f;
        const float level = tone.amplitude * tremolo * envelope(t, tone.seconds, tone.attack, tone.decay);
        return level * waveAt(tone.wave, cycles);
    });
}

void add(Samples& out, int sampleRate, const Noise& noise, bool wrap) {
    const auto rate = static_cast<float>(sampleRate);
    const float ratio = noise.endHz / noise.startHz;
    NoiseSource source;
    float low = 0.0f;
    place(out, sampleRate, noise.start, noise.seconds, wrap, [&](float t) {
        const float corner = noise.startHz * std::pow(ratio, t / noise.seconds);
        // Turns the corner into the share of the gap to close per sample: 1000 Hz at 44100 gives
        // about 0.13. It stays below 1, so `low` never overshoots the noise.
        const float coefficient = 1.0f - std::exp(-twoPi * corner / rate);
        const float white = source.next();
        low += coefficient * (white - low);
        const float filtered = noise.highPass ? white - low : low;
        return noise.amplitude * envelope(t, noise.seconds, noise.attack, noise.decay) * filtered;
    });
}

void normalise(Samples& samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    if (loudest <= 0.0f) return;
    // Quiet buffers are raised as well: a loudest sample of 0.25 with a peak of 0.5 doubles
    // everything.
    for (float& s : samples) s *= peak / loudest;
}

}  // namespace synth_parts
