/*
 * Checks the player's weapon from swing to reward: who is knocked out, which kill markers show,
 * how the player grows and which effects accompany a swing. The tests pass rival colliders
 * straight to the trigger handlers of the weapon or its extra child volume. A swing allows one
 * knock-out across both volumes, so tests that need several end the swing and start another.
 */
#include <gtest/gtest.h>

#include "ArenaScene.h"

namespace {

using arena_scene::ArenaSceneTest;

class PlayerWeaponTest : public ArenaSceneTest {
protected:
    // The rival touches the weapon's own volume or its extra child volume.
    void touch(const arena_scene::Rival& rival, bool throughChild) {
        if (throughChild)
            weaponExtra->OnTriggerEnter(*rival.body);
        else
            weapon->OnTriggerEnter(*rival.body);
    }
};

struct TwoContacts {
    bool firstThroughChild;
    bool secondThroughChild;
};

class PlayerWeaponTwoRivals : public PlayerWeaponTest, public ::testing::WithParamInterface<TwoContacts> {};

// The parameter pairs mix the weapon's own volume and the child's, so the limit has to be shared
// between them.
TEST_P(PlayerWeaponTwoRivals, OneActivationKnocksOutOnlyTheFirstRivalTheNextGetsTheSecond) {
    build(3);
    swing();
    touch(rivals[0], GetParam().firstThroughChild);
    touch(rivals[1], GetParam().secondThroughChild);
    EXPECT_TRUE(isGone(rivals[0]));
    EXPECT_FALSE(isGone(rivals[1]));
    EXPECT_EQ(GameControl::enemyCount, 2);
    EXPECT_EQ(GameControl::enemiesShot, 1);

    endSwing();
    EXPECT_FALSE(weaponContainer->activeSelf());
    // The new activation lifts the limit: the rival spared a moment ago now falls to the same kind
    // of contact.
    swing();
    touch(rivals[1], GetParam().secondThroughChild);
    EXPECT_TRUE(isGone(rivals[1]));
    EXPECT_EQ(GameControl::enemyCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Volumes, PlayerWeaponTwoRivals,
                         ::testing::Values(TwoContacts{false, false}, TwoContacts{false, true},
                                           TwoContacts{true, false}, TwoContacts{true, true}));

TEST_F(PlayerWeaponTest, KillMarkersShowTheFirstFourKnockOutsOnly) {
    // Six rivals leave one standing after the five knock-outs, so the match is not won during the
    // loop.
    build(6);
    for (int knockOut = 1; knockOut <= 5; ++knockOut) {
        swing();
        touch(rivals[static_cast<std::size_t>(knockOut - 1)], false);
        // After two knock-outs markers 1 and 2 show; after the fifth all four still do, as there
        // is no fifth marker to light.
        for (int marker = 1; marker <= 4; ++marker)
            EXPECT_EQ(markerShown(marker), marker <= knockOut) << "marker " << marker << " after " << knockOut;
        endSwing();
    }
    EXPECT_EQ(GameControl::enemiesShot, 5);
}

TEST_F(PlayerWeaponTest, ThreeKnockOutsGrowThePlayerByPointNineAndEachScattersThreeToEightCoins) {
    build(3);
    const Vec3 start = player->transform().localScale();
    for (const arena_scene::Rival& rival : rivals) {
        // Noted before the hit, since the knock-out marks the rival for removal and the weapon
        // must remember this spot.
        const Vec3 where = rival.root->transform().position();
        swing();
        touch(rival, false);
        EXPECT_GE(weapon->coinCount, 3);
        EXPECT_LE(weapon->coinCount, 8);
        EXPECT_EQ(weapon->enemyTransformPos, where);
        endSwing();
    }
    const Vec3 grown = player->transform().localScale() - start;
    // Three knock-outs at 0.3 each add 0.9 per axis.
    EXPECT_NEAR(grown.x, 0.9f, 1e-5f);
    EXPECT_NEAR(grown.y, 0.9f, 1e-5f);
    EXPECT_NEAR(grown.z, 0.9f, 1e-5f);
    // The third knock-out emptied the arena.
    EXPECT_TRUE(screenOpen("Win_UI"));
}

TEST_F(PlayerWeaponTest, ASwingShakesTheCameraShowsTheWindAndPlaysTheHeldWeaponsAttack) {
    build(1);
    swing();
    EXPECT_EQ(ingameUi().findChild("Players Left")->getComponent<host::Text>()->text, "Players Left:  1");
    EXPECT_GT(camera->sallanmaSuresi, 0.0f);
    EXPECT_TRUE(windEffect->activeSelf());
    EXPECT_EQ(playerAnimator->triggerCount("SwordHit"), 1);
    endSwing();
    EXPECT_FALSE(windEffect->activeSelf());
    EXPECT_FALSE(weaponContainer->activeSelf());
}

}  // namespace
