/*
 * Checks that animations follow the weapon held. The parameterized test builds a rival with a
 * given weapon and expects the matching shot trigger and rifle pose; the other test swaps the
 * player's weapon and direction between frames and reads the animator flags.
 */
#include <gtest/gtest.h>

#include <string>

#include "ArenaScene.h"

namespace {

using arena_scene::ArenaSceneTest;

struct HeldWeapon {
    int index;
    std::string trigger;
    bool rifleOn;
};

class WeaponAnimationTest : public ArenaSceneTest, public ::testing::WithParamInterface<HeldWeapon> {};

TEST_P(WeaponAnimationTest, TheHeldWeaponChoosesTheRivalsShotAnimationAndTheRiflePose) {
    build(1, GetParam().index);
    // The pose flag is read after a frame, whereas the shot trigger below fires as soon as the
    // container is activated.
    engine.runFrame();
    const arena_scene::Rival& rival = rivals[0];
    EXPECT_EQ(rival.animator->getBool("IsRifleOn"), GetParam().rifleOn);
    rival.shotContainer->setActive(true);
    EXPECT_EQ(rival.animator->triggerCount(GetParam().trigger), 1);
}

// Index 3 alone sets the rifle pose, and -1 expects the same as index 0.
INSTANTIATE_TEST_SUITE_P(Weapons, WeaponAnimationTest,
                         ::testing::Values(HeldWeapon{0, "SwordHit", false}, HeldWeapon{1, "ShovelHit", false},
                                           HeldWeapon{2, "ShurikenHit", false}, HeldWeapon{3, "GunHit", true},
                                           HeldWeapon{-1, "SwordHit", false}));

TEST_F(ArenaSceneTest, TheRiflePoseAndTheRunFollowTheHeldWeaponAndTheStick) {
    build(0);
    GameManager::isGameStarted = false;  // the stick stays unread; the test sets the walking direction itself
    host::GameObject& weapons = *player->findChild("Weapons");
    weapons.child(0).setActive(false);
    weapons.child(3).setActive(true);
    playerController->direction = {0.0f, 0.0f, 1.0f};
    engine.runFrame();
    EXPECT_TRUE(playerAnimator->getBool("IsRifleOn"));
    EXPECT_TRUE(playerAnimator->getBool("isRunning"));

    weapons.child(3).setActive(false);
    // A direction this short does not count as running, although it is not zero.
    playerController->direction = {0.0f, 0.0f, 0.05f};
    engine.runFrame();
    EXPECT_FALSE(playerAnimator->getBool("IsRifleOn"));
    EXPECT_FALSE(playerAnimator->getBool("isRunning"));
}

}  // namespace
