#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "FakePlatform.h"
#include "app/SoundSystem.h"
#include "host/view/AudioSource.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"

using namespace host;

namespace {

constexpr int rate = 8000;
constexpr auto ahead = static_cast<std::size_t>(SoundSystem::queueAheadSeconds * rate);

int loudest(const std::vector<int16_t>& samples) {
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

class SoundSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        SharedFields::resetAll();
        engine.setFixedFrameTime(1.0f / 60);
    }

    Engine engine;
    GameObject& holder = engine.scene().createObject("camera");
    AudioSource& source = holder.addComponent<AudioSource>();
};

TEST_F(SoundSystemTest, TheFramesRequestsAreMixedAtTheirVolumesIntoTheQueue) {
    // The loudest sample queued after one frame in which the clip was played at these volumes.
    const auto peakOf = [this](std::initializer_list<float> volumes) {
        FakePlatform platform(rate);
        SoundSystem sound(platform);
        for (float volume : volumes) source.playOneShot({"gem pickup"}, volume);
        sound.update(engine.scene());
        EXPECT_EQ(platform.queued.size(), ahead);
        EXPECT_TRUE(source.takeRequests().empty());  // taken by the sound system
        return loudest(platform.queued);
    };
    EXPECT_EQ(peakOf({}), 0);
    const int half = peakOf({0.5f});
    EXPECT_GT(half, 1000);
    EXPECT_NEAR(peakOf({1.0f, 1.0f}), 4 * half, 8);  // two plays at once add up
}

TEST_F(SoundSystemTest, TheQueueIsOnlyToppedUp) {
    FakePlatform platform(rate);
    SoundSystem sound(platform);
    sound.update(engine.scene());
    platform.play(ahead / 4);
    sound.update(engine.scene());
    EXPECT_EQ(platform.queued.size(), ahead);
}

TEST_F(SoundSystemTest, WithoutASoundDeviceRequestsAreStillTakenAndNothingIsQueued) {
    FakePlatform platform(0);
    SoundSystem sound(platform);
    source.playOneShot({"throw"});
    sound.update(engine.scene());
    EXPECT_TRUE(platform.queued.empty());
    EXPECT_TRUE(source.takeRequests().empty());
}

}  // namespace
