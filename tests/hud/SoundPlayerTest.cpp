/*
 * Checks that each operation of the sound player sends its own clip to the audio source on the
 * same object, and that quick repeats stay separate. The tests read the requests recorded by the
 * source, in the order they were made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Engine.h"
#include "hud/SoundPlayer.h"

using namespace host;

namespace {

class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Frames of 4 ms put two plays at different times while keeping them close together.
        engine.setFixedFrameTime(0.004f);
        GameObject& speaker = engine.scene().createObject("SoundPlayer");
        source = &speaker.addComponent<AudioSource>();
        player = &speaker.addComponent<SoundPlayer>();
        player->gemSFX = AudioClip{"gem"};
        player->breakSFX = AudioClip{"break"};
        player->powerUpSFX = AudioClip{"powerup"};
    }
    std::vector<std::string> played() const {
        std::vector<std::string> names;
        for (const auto& request : source->history()) names.push_back(request.clip.name);
        return names;
    }
    Engine engine;
    AudioSource* source = nullptr;
    SoundPlayer* player = nullptr;
};

TEST_F(SoundPlayerTest, EachOperationPlaysItsClipOnTheSourceBesideIt) {
    player->PlayGemSound();
    player->PlayBreakSound();
    player->PlayPowerUpSound();
    EXPECT_EQ(played(), (std::vector<std::string>{"gem", "break", "powerup"}));
}

TEST_F(SoundPlayerTest, OverlappingPlaysAreSeparateOneShots) {
    player->PlayGemSound();
    engine.runFrame();  // a few milliseconds later
    player->PlayGemSound();
    const auto requests = source->takeRequests();
    // An assertion that stops the test, because the lines below index both requests.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_LT(requests[0].time, requests[1].time);
    EXPECT_EQ(requests[1].clip.name, "gem");
}

}  // namespace
