/*
 * Checks what a rival's shot does to other rivals and to the player. The first rival is the
 * shooter; activating its shot container begins a shot, and the tests call the trigger handlers of
 * the shot or its extra child volume directly instead of waiting for physics contacts. Both
 * volumes share one hit per shot, so a second contact has no effect until the container has been
 * activated again.
 */
#include <gtest/gtest.h>

#include "ArenaScene.h"
#include "host/physics/BoxCollider.h"

namespace {

using arena_scene::ArenaSceneTest;
using arena_scene::framesIn;

class GunShotProjectileTest : public ArenaSceneTest {
protected:
    void SetUp() override {
        ArenaSceneTest::SetUp();
        build(3);
        playerBody = &player->addComponent<host::BoxCollider>();
    }
    arena_scene::Rival& shooter() { return rivals[0]; }
    void fire() {
        shooter().shotContainer->setActive(true);
        engine.runFrame();
    }
    void hit(const arena_scene::Rival& target, bool throughChild) {
        if (throughChild)
            shooter().shotExtra->OnTriggerEnter(*target.body);
        else
            shooter().shot->OnTriggerEnter(*target.body);
    }

    host::BoxCollider* playerBody = nullptr;
};

struct TwoHits {
    bool firstThroughChild;
    bool secondThroughChild;
};

class GunShotTwoRivals : public GunShotProjectileTest, public ::testing::WithParamInterface<TwoHits> {};

// The four parameter pairs cover both orders of the two volumes, so a hit limit kept separately
// per volume would fail the mixed cases.
TEST_P(GunShotTwoRivals, AShotKnocksOutOnlyTheFirstRivalItTouchesAndGrowsTheShooterOnce) {
    fire();
    hit(rivals[1], GetParam().firstThroughChild);
    hit(rivals[2], GetParam().secondThroughChild);
    EXPECT_TRUE(isGone(rivals[1]));
    EXPECT_FALSE(isGone(rivals[2]));
    // A hit through the child volume leaves the victim untagged, while one through the shot's own
    // volume keeps its tag.
    EXPECT_EQ(rivals[1].root->tag(), GetParam().firstThroughChild ? "Untagged" : "Enemy");
    EXPECT_EQ(GameControl::enemyCount, 2);
    EXPECT_EQ(GameControl::enemiesShot, 0);  // only the player's knock-outs count there
    // One knock-out takes the scale from 1.0 to 1.6; growth for the second contact would go beyond
    // that.
    EXPECT_NEAR(shooter().root->transform().localScale().x, 1.6f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Volumes, GunShotTwoRivals,
                         ::testing::Values(TwoHits{false, false}, TwoHits{false, true}, TwoHits{true, false},
                                           TwoHits{true, true}));

TEST_F(GunShotProjectileTest, AShotHitsThePlayerOnceGrowingTheShooterOnlyThroughItsOwnVolume) {
    playerCharacter->armor = true;
    fire();
    // The child volume uses up the armor without growing the shooter, hence the scale of 1.0
    // below.
    shooter().shotExtra->OnTriggerEnter(*playerBody);
    shooter().shot->OnTriggerEnter(*playerBody);
    EXPECT_FALSE(playerCharacter->armor);
    EXPECT_FALSE(player->isPendingDestroy());  // the second contact of the same shot does nothing
    EXPECT_EQ(shooter().root->transform().localScale().x, 1.0f);

    // One frame past the shot's duration, so the container has switched itself off and the next
    // activation counts as a new shot.
    engine.runFrames(framesIn(GunShotProjectile::shotSeconds) + 1);
    EXPECT_FALSE(shooter().shotContainer->activeSelf());
    EXPECT_FALSE(shooter().shot->isPlayerShot);
    fire();
    shooter().shot->OnTriggerEnter(*playerBody);
    EXPECT_TRUE(player->isPendingDestroy());
    EXPECT_TRUE(screenOpen("Lose_UI"));
    EXPECT_NEAR(shooter().root->transform().localScale().x, 1.6f, 1e-5f);
}

}  // namespace
