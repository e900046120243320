#include "app/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;

struct RecipeWords {
    SoundSynth::Recipe recipe;
    std::array<std::string_view, 6> words;
};

// Checked in order; the first recipe with a word in the name wins.
constexpr std::array<RecipeWords, 3> recipeWords = {{
    {SoundSynth::Recipe::Pop, {"pop", "gem", "coin", "collect", "pick", "ally"}},
    {SoundSynth::Recipe::Thump, {"hit", "thump", "attack", "throw", "punch", "shot"}},
    {SoundSynth::Recipe::Chime, {"chime", "win", "level", "era", "upgrade", "buy"}},
}};

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// A sine whose frequency slides from `startHz` to `endHz`, under an exponential fade.
std::vector<float> slidingTone(int sampleRate, float seconds, float startHz, float endHz, float decayPerSecond,
                               float amplitude) {
    const auto count = static_cast<std::size_t>(seconds * static_cast<float>(sampleRate));
    std::vector<float> samples(count);
    float phase = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        const float hz = startHz + (endHz - startHz) * (t / seconds);
        phase += twoPi * hz / static_cast<float>(sampleRate);
        samples[i] = amplitude * std::exp(-decayPerSecond * t) * std::sin(phase);
    }
    return samples;
}

// Two bell partials, a fifth apart, played one after the other.
std::vector<float> chime(int sampleRate) {
    std::vector<float> low = slidingTone(sampleRate, 0.6f, 880.0f, 880.0f, 6.0f, 0.35f);
    const std::vector<float> high = slidingTone(sampleRate, 0.5f, 1318.5f, 1318.5f, 7.0f, 0.3f);
    const auto delay = static_cast<std::size_t>(0.1f * static_cast<float>(sampleRate));
    for (std::size_t i = 0; i < high.size() && delay + i < low.size(); ++i) low[delay + i] += high[i];
    return low;
}

// Declicks the first milliseconds, so a sound never starts with a jump.
void fadeIn(std::vector<float>& samples, int sampleRate) {
    const auto length = std::min(samples.size(), static_cast<std::size_t>(sampleRate / 500));
    for (std::size_t i = 0; i < length; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(length);
}

}  // namespace

SoundSynth::Recipe SoundSynth::recipeFor(std::string_view clipName) {
    const std::string name = lowerCase(clipName);
    for (const RecipeWords& entry : recipeWords)
        for (std::string_view word : entry.words)
            if (!word.empty() && name.find(word) != std::string::npos) return entry.recipe;
    return Recipe::Blip;
}

std::vector<float> SoundSynth::synthesize(Recipe recipe, int sampleRate) {
    std::vector<float> samples;
    switch (recipe) {
        case Recipe::Pop: samples = slidingTone(sampleRate, 0.09f, 500.0f, 1400.0f, 30.0f, 0.5f); break;
        case Recipe::Thump: samples = slidingTone(sampleRate, 0.18f, 160.0f, 45.0f, 22.0f, 0.8f); break;
        case Recipe::Chime: samples = chime(sampleRate); break;
        case Recipe::Blip: samples = slidingTone(sampleRate, 0.06f, 1000.0f, 1000.0f, 40.0f, 0.3f); break;
    }
    fadeIn(samples, sampleRate);
    return samples;
}
