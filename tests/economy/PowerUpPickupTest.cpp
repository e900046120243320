/*
 * Covers what happens when something touches a pickup: the buzz, the sound, the boost and the
 * removal of the object. The handler is called directly with a collider, and the results are read
 * from the recording services, the sound history, the player and the store. Removal shows only
 * after a frame has run, so the tests hold a Ref to the object and look at it afterwards.
 */
#include <gtest/gtest.h>

#include "common/StoredKeys.h"
#include "economy/EconomyScene.h"
#include "economy/PowerUpPickup.h"
#include "host/physics/BoxCollider.h"
#include "host/services/RecordingDevice.h"
#include "host/services/RecordingHaptics.h"

namespace {

using economy_scene::EconomyTest;

class PickupTest : public EconomyTest {
protected:
    // The casts hold only while the engine runs with its recording services, whose logs the tests
    // read.
    host::RecordingHaptics& haptics() { return static_cast<host::RecordingHaptics&>(engine.haptics()); }
    host::RecordingDevice& device() { return static_cast<host::RecordingDevice&>(engine.device()); }
    std::size_t soundsPlayed() { return scene().find("Match")->getComponent<host::AudioSource>()->history().size(); }
    host::Collider& playerBody() { return *player().getComponent<host::BoxCollider>(); }
};

class PickupTouch : public PickupTest, public ::testing::WithParamInterface<bool> {};

// Without haptics support the device vibrates instead.
TEST_P(PickupTouch, BuzzesSoundsGivesTheBoostOnceAndRemovesThePickup) {
    const bool hapticsSupported = GetParam();
    load();
    EnemyDetect::hapticsSupported = hapticsSupported;
    PowerUpPickup& gift = pickup(PowerUpPickup::yearType);
    // Taken before the touch, because the Ref turns false once the object is destroyed, whereas
    // the plain reference would dangle.
    const host::Ref<host::GameObject> object = gift.gameObject();
    gift.OnTriggerEnter(playerBody());
    gift.OnTriggerEnter(playerBody());  // a second volume of the crowd in the same step
    EXPECT_EQ(soundsPlayed(), 1u);
    EXPECT_EQ(haptics().played().size(), hapticsSupported ? 1u : 0u);
    EXPECT_EQ(device().vibrationCount(), hapticsSupported ? 0 : 1);
    if (hapticsSupported) {
        EXPECT_EQ(haptics().played().back(), host::HapticPreset::HeavyImpact);
    }
    // The year starts at 100 and the gift adds 50; a boost given twice would show 200 here and 100
    // gems below.
    EXPECT_EQ(yearText(), "150");
    EXPECT_EQ(stored(storedKeys::yearPoints), 50);
    engine.runFrame();
    EXPECT_FALSE(object);
}

INSTANTIATE_TEST_SUITE_P(Haptics, PickupTouch, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Supported" : "Unsupported"; });

TEST_F(PickupTest, AnUnknownTypeOnlySoundsAndDisappears) {
    load();
    startMatch();
    // No boost belongs to type 4, so the player's values below must keep their defaults.
    PowerUpPickup& odd = pickup(4);
    const host::Ref<host::GameObject> object = odd.gameObject();
    odd.OnTriggerEnter(playerBody());
    EXPECT_EQ(soundsPlayed(), 1u);
    EXPECT_EQ(haptics().played().size(), 1u);
    engine.runFor(1.0);
    EXPECT_FALSE(object);
    EXPECT_EQ(PlayerController::speed, 10.0f);
    EXPECT_EQ(yearText(), "100");
    EXPECT_FALSE(playerYear().hasPowerUp);
    EXPECT_FLOAT_EQ(detector().clock.timerToAttack, 3.0f);
    // Asks for the key rather than its value, to show that the wallet was not saved at all.
    EXPECT_FALSE(store().hasKey(storedKeys::yearPoints));
    for (const char* bar : economy_scene::timerBars) EXPECT_FALSE(timerBar(bar).activeSelf()) << bar;
}

TEST_F(PickupTest, OtherContactsAreIgnored) {
    load();
    host::GameObject& rival = scene().createObject("Rival");
    rival.setTag("Enemy");
    auto& body = rival.addComponent<host::BoxCollider>();
    PowerUpPickup& speed = pickup(PowerUpPickup::speedType);
    const host::Ref<host::GameObject> object = speed.gameObject();
    speed.OnTriggerEnter(body);
    // A removed pickup would vanish only with this frame, so the check that it still exists means
    // nothing without it.
    engine.runFrame();
    EXPECT_TRUE(object);
    EXPECT_EQ(soundsPlayed(), 0u);
    EXPECT_EQ(PlayerController::speed, 10.0f);
}

}  // namespace
