/*
 * Checks the menu controls that step the music and effects volumes, and the feedback sounds that
 * accompany them. A test writes volumes to the store, addControls() builds the labels and the
 * speaker and shows the stored values, and each press then changes the store, the label and the
 * source's history together. The last test uses feedback sounds on their own, with no menu.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/StoredKeys.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "host/store/Store.h"
#include "host/ui/Text.h"
#include "host/view/AudioSource.h"
#include "hud/FeedbackSounds.h"
#include "hud/SoundSettings.h"

using namespace host;

namespace {

class SoundSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { SharedFields::resetAll(); }

    // The menu's controls with their labels, beside the scene's feedback sounds.
    SoundSettings& addControls() {
        GameObject& speaker = engine.scene().createObject("Sound Player");
        source = &speaker.addComponent<AudioSource>();
        // Tap is the one moment given a clip, so the history length equals the number of presses.
        speaker.addComponent<FeedbackSounds>().clips[static_cast<std::size_t>(SoundMoment::Tap)] = {"tap"};
        GameObject& controls = engine.scene().createObject("Sound_Controls");
        musicText = &engine.scene().createObject("Music", &controls).addComponent<Text>();
        effectsText = &engine.scene().createObject("Sound", &controls).addComponent<Text>();
        auto& settings = controls.addComponent<SoundSettings>();
        settings.musicText = musicText;
        settings.effectsText = effectsText;
        settings.OnCreated();  // shows the stored volumes on the labels just set
        return settings;
    }

    Engine engine;
    AudioSource* source = nullptr;
    Text* musicText = nullptr;
    Text* effectsText = nullptr;
};

TEST_F(SoundSettingsTest, EachPressTurnsItsVolumeDownAStepUntilOffThenBackToFull) {
    // Stored before addControls(), which reads the volumes to fill the labels.
    engine.store().setInt(storedKeys::effectsVolume, 25);
    SoundSettings& settings = addControls();
    EXPECT_EQ(musicText->text, "MUSIC 100%");  // absent: full
    EXPECT_EQ(effectsText->text, "SOUND 25%");
    std::vector<std::string> labels;
    for (int press = 0; press < 5; ++press) {
        settings.CycleMusicVolume();
        labels.push_back(musicText->text);
    }
    // Steps of 25 from 100 reach OFF on the fourth press, and the fifth wraps to full.
    EXPECT_EQ(labels, (std::vector<std::string>{"MUSIC 75%", "MUSIC 50%", "MUSIC 25%", "MUSIC OFF", "MUSIC 100%"}));
    settings.CycleEffectsVolume();
    // The fallback of -1 tells a stored 0 from a value that was never written.
    EXPECT_EQ(engine.store().getInt(storedKeys::effectsVolume, -1), 0);
    EXPECT_EQ(effectsText->text, "SOUND OFF");
    EXPECT_EQ(engine.store().getInt(storedKeys::musicVolume, -1), 100);
    EXPECT_EQ(source->history().size(), 6u);  // every press taps
}

TEST_F(SoundSettingsTest, VolumesOffTheStepsOrOutOfRangeGoToTheNextStepDown) {
    const struct {
        int stored;
        int next;
    } cases[] = {{60, 50}, {1, 0}, {150, 75}, {-20, 100}};
    for (const auto& c : cases) EXPECT_EQ(SoundSettings::NextVolume(c.stored), c.next) << c.stored;
    engine.store().setInt(storedKeys::musicVolume, 150);
    addControls();
    EXPECT_EQ(musicText->text, "MUSIC 100%");  // shown as the front end plays it
}

TEST(FeedbackSoundsTest, AMomentWithoutAClipOrASceneWithoutFeedbackSoundsIsSilent) {
    Engine engine;
    FeedbackSounds::PlayIn(engine.scene(), SoundMoment::Win);  // nothing to play it: nothing happens
    GameObject& speaker = engine.scene().createObject("Sound Player");
    auto& source = speaker.addComponent<AudioSource>();
    auto& sounds = speaker.addComponent<FeedbackSounds>();
    sounds.clips[static_cast<std::size_t>(SoundMoment::Win)] = {"win"};
    // Loss has no clip here, so it must leave no request behind; the single entry checked below is
    // the one for Win.
    FeedbackSounds::PlayIn(engine.scene(), SoundMoment::Loss);
    FeedbackSounds::PlayIn(engine.scene(), SoundMoment::Win);
    ASSERT_EQ(source.history().size(), 1u);
    EXPECT_EQ(source.history()[0].clip.name, "win");
}

}  // namespace
