/*
 * Judges synthesized sound by measurements on its samples: peak level, length, likeness between
 * clips and the jump where a loop wraps round. Each effect clip is compared with those made before
 * it, so every pair is checked once. The last test feeds made-up times to a PickupRun, whose pitch
 * depends on the calls before, so their order matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/MusicSynth.h"
#include "app/PickupRun.h"
#include "app/SoundSynth.h"
#include "content/SoundNames.h"

namespace {

constexpr int rate = 16000;

float peakOf(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

// How alike two clips sound at the same moments: 1 for the same wave, near 0 for unrelated ones.
float likeness(const std::vector<float>& a, const std::vector<float>& b) {
    // A normalised correlation without any time shift, the shorter clip padded with zeros. {1, 0}
    // against {1, 1} gives 1 / sqrt(1 * 2), about 0.71. The absolute value makes an inverted wave
    // count as the same sound.
    double both = 0.0, onlyA = 0.0, onlyB = 0.0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const double x = i < a.size() ? a[i] : 0.0;
        const double y = i < b.size() ? b[i] : 0.0;
        both += x * y;
        onlyA += x * x;
        onlyB += y * y;
    }
    return static_cast<float>(std::abs(both) / std::sqrt(onlyA * onlyB));
}

TEST(SoundSynthTest, EveryClipHasItsOwnShortSoundThatStartsSilentAndStaysInRange) {
    // The list starts with the fallback blip, so a listed clip that came out as that same blip
    // would score 1 against it and fail. `names` runs parallel to `made`.
    std::vector<std::vector<float>> made{SoundSynth::synthesize("a name without a recipe", rate)};
    std::vector<std::string_view> names{"the blip of a name without a recipe"};
    for (std::string_view clip : sound_names::clips) {
        SCOPED_TRACE(std::string(clip));
        const std::vector<float> samples = SoundSynth::synthesize(clip, rate);
        ASSERT_FALSE(samples.empty());
        EXPECT_LT(samples.size(), 2u * rate);
        EXPECT_EQ(samples.front(), 0.0f);
        EXPECT_GT(peakOf(samples), 0.2f);  // audible
        EXPECT_LE(peakOf(samples), 0.6f);  // leaves room for others in the mix
        for (std::size_t other = 0; other < made.size(); ++other)
            EXPECT_LT(likeness(samples, made[other]), 0.5f) << "too much like " << names[other];
        made.push_back(samples);
        names.push_back(clip);
    }
}

TEST(SoundSynthTest, ANameWithoutARecipeGetsAShortBlip) {
    const std::vector<float> blip = SoundSynth::synthesize("something new", rate);
    EXPECT_GT(peakOf(blip), 0.1f);
    // 16000 / 5 is 3200 samples, a fifth of a second.
    EXPECT_LT(blip.size(), static_cast<std::size_t>(rate / 5));
}

TEST(MusicSynthTest, EveryLoopPlaysThroughoutWithoutASeamAndBelowTheEffects) {
    for (std::string_view music : sound_names::music) {
        SCOPED_TRACE(std::string(music));
        const std::vector<float> loop = MusicSynth::render(music, rate);
        ASSERT_GT(loop.size(), 8u * rate);
        EXPECT_LT(loop.size(), 40u * rate);
        EXPECT_LE(peakOf(loop), 0.4f + 1e-6f);
        EXPECT_LT(std::abs(loop.back() - loop.front()), 0.05f);  // the end runs on into the start
        // Half a second, 8000 samples. A remainder shorter than that at the loop's end is not
        // checked for silence.
        constexpr std::size_t window = rate / 2;
        for (std::size_t start = 0; start + window <= loop.size(); start += window) {
            const std::vector<float> part(loop.begin() + static_cast<std::ptrdiff_t>(start),
                                          loop.begin() + static_cast<std::ptrdiff_t>(start + window));
            EXPECT_GT(peakOf(part), 0.05f) << "silent at " << start / rate << " s";
        }
    }
    EXPECT_TRUE(MusicSynth::render("no such loop", rate).empty());
}

TEST(PickupRunTest, QuickPickupsRiseStepByStepToTheTopAndAPauseStartsAgain) {
    PickupRun run;
    std::vector<float> pitches;
    // Pickups at 0, 0.3, ... 3.3 s. The last one is what the pause further down is counted from.
    for (int i = 0; i < 12; ++i) pitches.push_back(run.pitchAt(0.3 * i));
    EXPECT_FLOAT_EQ(pitches.front(), 1.0f);
    for (std::size_t i = 1; i < 9; ++i) EXPECT_GT(pitches[i], pitches[i - 1]) << i;
    EXPECT_FLOAT_EQ(pitches[11], pitches[8]);  // stays at the top
    EXPECT_GT(pitches[8], 2.0f);               // more than an octave up
    EXPECT_FLOAT_EQ(run.pitchAt(3.3 + PickupRun::gapSeconds + 0.01), 1.0f);
}

}  // namespace
