/*
 * Checks the mixer and its peak limiter by the samples they put out. Clips are short lists of
 * constant or rising values, so the expected output can be added up by hand. Time passes only
 * through mixed(), whose count is the number of samples the mixer moves on; plays, fades and
 * volume changes therefore depend on the order and size of these calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/AudioMixer.h"
#include "app/PeakLimiter.h"

namespace {

// At 1000 samples per second one sample is one millisecond, which keeps fades and clips short
// enough to count.
constexpr int rate = 1000;

std::vector<int16_t> mixed(AudioMixer& mixer, std::size_t count) {
    std::vector<int16_t> out(count, 12345);  // stale content must be overwritten
    mixer.mix(out);
    return out;
}

// Full scale is 32767, so 0.1 becomes 3276.7 and rounds to 3277.
int16_t sample(float value) { return static_cast<int16_t>(std::lround(value * 32767.0f)); }

// Equal to the 16-bit samples of `values`, give or take the rounding of float sums.
void expectSamples(const std::vector<int16_t>& out, const std::vector<float>& values) {
    // Stops here on a size mismatch, because the loop below indexes both vectors by the size of
    // the first.
    ASSERT_EQ(out.size(), values.size());
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], sample(values[i]), 1) << i;
}

int loudest(const std::vector<int16_t>& samples) {
    int peak = 0;
    // Takes the absolute value as an int, where that of -32768 still fits.
    for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

TEST(AudioMixerTest, OverlappingPlaysAddUpAtTheirVolumesAndPitches) {
    AudioMixer mixer(rate);
    mixer.addClip("long", {0.2f, 0.2f, 0.2f, 0.2f});
    mixer.addClip("short", {0.1f, 0.1f});
    mixer.addClip("ramp", {0.0f, 0.2f, 0.4f, 0.6f});
    mixer.play("long", 0.5f);
    EXPECT_EQ(mixed(mixer, 1), (std::vector<int16_t>{sample(0.1f)}));
    mixer.play("short", 1.0f);       // starts while "long" is still playing
    mixer.play("ramp", 1.0f, 2.0f);  // an octave up: every other sample
    // "long" has three samples left at 0.1, "short" adds 0.1 twice, and "ramp" gives 0.0 and 0.4
    // before it ends: 0.1 + 0.1 + 0.0 = 0.2, then 0.1 + 0.1 + 0.4 = 0.6, then 0.1 alone, then
    // silence.
    expectSamples(mixed(mixer, 4), {0.2f, 0.6f, 0.1f, 0.0f});
    EXPECT_EQ(mixer.playsInProgress(), 0u);
    EXPECT_EQ(mixed(mixer, 2), (std::vector<int16_t>{0, 0}));
}

TEST(AudioMixerTest, PlaysOfOneClipAskedForBeforeTheSameMixStartAsOneAtTheLoudestVolume) {
    AudioMixer mixer(rate);
    mixer.addClip("pop", {0.2f, 0.2f});
    mixer.play("pop", 0.5f);
    mixer.play("pop", 1.0f);
    mixer.play("pop", -3.0f);  // no negative volumes: counts as silent
    EXPECT_EQ(mixer.playsInProgress(), 1u);
    expectSamples(mixed(mixer, 1), {0.2f});
    mixer.play("pop", 1.0f);  // a mix later: a second play
    // The second sample of the first play meets the first sample of the new one: 0.2 + 0.2.
    expectSamples(mixed(mixer, 1), {0.4f});
}

TEST(AudioMixerTest, NewPlaysBeyondTheVoiceLimitsTakeOverTheOldestWhichFadeOut) {
    AudioMixer mixer(rate);
    mixer.addClip("hum", std::vector<float>(1000, 0.01f));
    for (int i = 0; i < 10; ++i) {
        mixer.play("hum", 1.0f);
        // A mix between the plays keeps them apart; without it they would start as one. The clip's
        // 1000 samples outlast the test, so the count can fall only through plays being taken
        // over.
        mixed(mixer, 1);
    }
    mixed(mixer, 20);  // the fades of those taken over end
    EXPECT_EQ(mixer.playsInProgress(), AudioMixer::voicesPerClip);
    // Forty different names keep the limit per clip and the merging of equal plays out of it,
    // leaving the limit over all effects.
    for (int i = 0; i < 40; ++i) mixer.addClip("clip " + std::to_string(i), std::vector<float>(1000, 0.01f));
    for (int i = 0; i < 40; ++i) mixer.play("clip " + std::to_string(i), 1.0f);
    mixed(mixer, 20);
    EXPECT_EQ(mixer.playsInProgress(), AudioMixer::effectVoices);
}

TEST(AudioMixerTest, ASumAboveTheCeilingIsLimitedNotClipped) {
    AudioMixer mixer(rate);
    for (const char* name : {"a", "b", "c"}) {
        // Three times -0.7 makes -2.1, far past full scale. The negative sign checks that the
        // limiter goes by magnitude.
        mixer.addClip(name, std::vector<float>(100, -0.7f));
        mixer.play(name, 1.0f);
    }
    const std::vector<int16_t> out = mixed(mixer, 100);
    EXPECT_LE(loudest(out), sample(AudioMixer::ceiling));
    // With the check above this leaves only the ceiling or one step below it, so the sum is not
    // turned down more than needed.
    EXPECT_GT(loudest(out), sample(AudioMixer::ceiling) - 2);
}

TEST(AudioMixerTest, MusicLoopsAndCrossFadesToTheNextLoop) {
    AudioMixer mixer(rate);
    mixer.addClip("first", {0.1f, 0.2f, 0.3f});
    mixer.addClip("second", std::vector<float>(10, -0.1f));
    mixer.playMusic("first");
    const auto fade = static_cast<std::size_t>(AudioMixer::crossFadeSeconds * rate);
    mixed(mixer, fade);  // faded in
    // The loop has advanced by the whole fade, so the comparison starts at that place in it: from
    // position 2 the next samples are 0.3, 0.1, 0.2.
    const std::size_t position = fade % 3;
    const std::vector<int16_t> looped = mixed(mixer, 3);
    const std::vector<float> loop{0.1f, 0.2f, 0.3f};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(looped[i], sample(loop[(position + i) % 3])) << i;
    mixer.playMusic("first");  // already playing: goes on
    EXPECT_EQ(mixer.musicPlaying(), "first");
    mixer.playMusic("second");
    mixed(mixer, fade);
    expectSamples(mixed(mixer, 1), {-0.1f});  // only the second is heard
    mixer.playMusic("");
    mixed(mixer, fade);
    EXPECT_EQ(mixed(mixer, 2), (std::vector<int16_t>{0, 0}));
}

TEST(AudioMixerTest, MusicAndEffectsHaveTheirOwnVolumes) {
    AudioMixer mixer(rate);
    // The tone has to outlast the music's fade and both volume glides, or the last sum would lack
    // its 0.2.
    mixer.addClip("tone", std::vector<float>(2000, 0.2f));
    mixer.addClip("loop", std::vector<float>(10, 0.1f));
    mixer.playMusic("loop");
    mixer.play("tone", 1.0f);
    mixed(mixer, static_cast<std::size_t>(AudioMixer::crossFadeSeconds * rate));
    mixer.setVolume(AudioMixer::Bus::Effects, 0.0f);
    mixed(mixer, 50);  // the change glides in
    expectSamples(mixed(mixer, 1), {0.1f});
    mixer.setVolume(AudioMixer::Bus::Effects, 1.0f);
    mixer.setVolume(AudioMixer::Bus::Music, 0.5f);
    mixed(mixer, 50);
    // The tone at full volume and the music at half: 0.2 + 0.5 * 0.1 = 0.25.
    expectSamples(mixed(mixer, 1), {0.25f});
}

TEST(AudioMixerTest, AClipWithoutSamplesOrANameWithoutAClipPlaysNothing) {
    AudioMixer mixer(rate);
    mixer.addClip("empty", {});
    mixer.play("empty", 1.0f);
    mixer.play("unknown", 1.0f);
    mixer.playMusic("empty");
    EXPECT_EQ(mixed(mixer, 2), (std::vector<int16_t>{0, 0}));
    // Neither request may hold a voice, not even a silent one.
    EXPECT_EQ(mixer.playsInProgress(), 0u);
}

TEST(PeakLimiterTest, QuietSoundPassesAndALoudOneIsHeldAtTheCeilingThenLetGoSmoothly) {
    PeakLimiter limiter(0.5f, 0.01f, rate);
    std::vector<float> quiet{0.1f, -0.4f, 0.5f};
    limiter.process(quiet);
    // A peak exactly at the ceiling of 0.5 is not turned down, and the samples come back bit for
    // bit.
    EXPECT_EQ(quiet, (std::vector<float>{0.1f, -0.4f, 0.5f}));
    std::vector<float> loud{2.0f, -1.0f, 0.5f};
    limiter.process(loud);
    EXPECT_FLOAT_EQ(loud[0], 0.5f);
    // The peak of 2.0 needs a gain of 0.25. One sample later the gain has risen only to about
    // 0.27, although 0.5 would already keep -1.0 at the ceiling.
    EXPECT_NEAR(loud[1], -0.27f, 0.01f);  // still held down: no jump back to full gain
    EXPECT_LT(loud[2], 0.5f);
    // The limiter keeps its gain between calls, so this block starts turned down and needs its 100
    // samples to come back to nearly full gain.
    std::vector<float> after(100, 0.2f);
    limiter.process(after);
    EXPECT_NEAR(after.back(), 0.2f, 1e-3f);
}

}  // namespace
