#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/AudioMixer.h"
#include "app/SoundSynth.h"

namespace {

std::vector<int16_t> mixed(AudioMixer& mixer, std::size_t count) {
    std::vector<int16_t> out(count, 12345);  // stale content must be overwritten
    mixer.mix(out);
    return out;
}

int16_t sample(float value) { return static_cast<int16_t>(std::lround(value * 32767.0f)); }

TEST(AudioMixerTest, OverlappingPlaysAddUpAtTheirVolumes) {
    AudioMixer mixer;
    mixer.addClip("long", {0.5f, 0.5f, 0.5f, 0.5f});
    mixer.addClip("short", {0.25f, 0.25f});
    mixer.play("long", 0.5f);
    EXPECT_EQ(mixed(mixer, 1), (std::vector<int16_t>{sample(0.25f)}));
    mixer.play("short", 1.0f);  // starts while "long" is still playing
    mixer.play("short", 2.0f);  // the same clip twice at once
    EXPECT_EQ(mixed(mixer, 4), (std::vector<int16_t>{sample(0.25f + 0.25f + 0.5f), sample(1.0f), sample(0.25f), 0}));
    EXPECT_EQ(mixer.playsInProgress(), 0u);
    EXPECT_EQ(mixed(mixer, 2), (std::vector<int16_t>{0, 0}));
}

TEST(AudioMixerTest, TheSumIsClampedToTheSampleRange) {
    AudioMixer mixer;
    mixer.addClip("loud", {0.8f, -0.8f, 0.1f});
    mixer.play("loud", 1.0f);
    mixer.play("loud", 1.0f);
    mixer.play("loud", -3.0f);  // no negative volumes: counts as silent
    EXPECT_EQ(mixed(mixer, 3), (std::vector<int16_t>{32767, -32767, sample(0.2f)}));
}

TEST(AudioMixerTest, AClipWithoutSamplesOrANameWithoutAClipPlaysNothing) {
    AudioMixer mixer;
    mixer.addClip("empty", {});
    mixer.play("empty", 1.0f);
    mixer.play("unknown", 1.0f);
    EXPECT_EQ(mixed(mixer, 2), (std::vector<int16_t>{0, 0}));
    EXPECT_EQ(mixer.playsInProgress(), 0u);
}

TEST(SoundSynthTest, ClipNamesPickTheirRecipeByTheWordsInThem) {
    using Recipe = SoundSynth::Recipe;
    const struct {
        const char* name;
        Recipe recipe;
    } cases[] = {
        {"gem", Recipe::Pop},        {"Pop_Sound", Recipe::Pop},     {"CoinCollect", Recipe::Pop},
        {"hit", Recipe::Thump},      {"EnemyAttack", Recipe::Thump}, {"Level_Up", Recipe::Chime},
        {"WinSound", Recipe::Chime}, {"whoosh", Recipe::Blip},       {"", Recipe::Blip},
    };
    for (const auto& c : cases) EXPECT_EQ(SoundSynth::recipeFor(c.name), c.recipe) << c.name;
}

TEST(SoundSynthTest, EveryRecipeIsAShortSoundThatStartsSilentAndStaysInRange) {
    for (const auto recipe :
         {SoundSynth::Recipe::Pop, SoundSynth::Recipe::Thump, SoundSynth::Recipe::Chime, SoundSynth::Recipe::Blip}) {
        SCOPED_TRACE(static_cast<int>(recipe));
        const std::vector<float> samples = SoundSynth::synthesize(recipe, 44100);
        ASSERT_FALSE(samples.empty());
        EXPECT_LT(samples.size(), 44100u);
        EXPECT_EQ(samples.front(), 0.0f);
        const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
        EXPECT_GE(*low, -1.0f);
        EXPECT_LE(*high, 1.0f);
        EXPECT_GT(*high, 0.1f);  // audible
    }
}

}  // namespace
