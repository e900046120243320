/*
 * Drives the range triggers of one rival by hand and checks on which frame its shot container
 * switches on. Tests call OnTriggerEnter or OnTriggerExit directly on a range, then let
 * shotFramesWithin step the engine and note the frames. That stepping moves the engine on, so the
 * frames of a second call count from the end of the first. The parameterised test has its own loop
 * because it must feed entries to two ranges in mid-run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ArenaScene.h"
#include "host/physics/BoxCollider.h"

namespace {

using arena_scene::ArenaSceneTest;
using arena_scene::framesIn;

class AttackInRangeTest : public ArenaSceneTest {
protected:
    void SetUp() override {
        ArenaSceneTest::SetUp();
        build(1);
        target = &player->addComponent<host::BoxCollider>();
    }
    const arena_scene::Rival& shooter() const { return rivals[0]; }
    // Frames from now at which the shooter's shot starts, within `frames` frames.
    std::vector<int> shotFramesWithin(int frames) {
        std::vector<int> shots;
        for (int frame = 1; frame <= frames; ++frame) {
            // Sampled before the frame so that only a change from off to on counts: a container
            // that stays on gives one entry, and one already on at the call gives none.
            const bool wasOn = shooter().shotContainer->activeSelf();
            engine.runFrame();
            if (!wasOn && shooter().shotContainer->activeSelf()) shots.push_back(frame);
        }
        return shots;
    }

    host::BoxCollider* target = nullptr;
};

TEST_F(AttackInRangeTest, ATargetStayingInRangeIsShotExactlyOnceThreeQuartersOfASecondAfterItsEntry) {
    shooter().nearRange->OnTriggerEnter(*target);
    EXPECT_EQ(shotFramesWithin(framesIn(4.0f)), std::vector<int>{framesIn(0.75f)});
    EXPECT_EQ(shooter().animator->triggerCount("SwordHit"), 1);
}

TEST_F(AttackInRangeTest, LeavingTheRangeDelaysTheShotToThreeQuartersOfASecondAfterTheExit) {
    shooter().nearRange->OnTriggerEnter(*target);
    EXPECT_TRUE(shotFramesWithin(framesIn(0.5f)).empty());
    shooter().nearRange->OnTriggerExit(*target);
    // Half a second has already run, so a shot still timed from the entry would come after 0.25 s
    // here; 0.75 s shows that the count began again at the exit.
    EXPECT_EQ(shotFramesWithin(framesIn(2.0f)), std::vector<int>{framesIn(0.75f)});
}

TEST_F(AttackInRangeTest, ASecondEntryWhileAShotIsPendingDoesNotRestartTheCount) {
    shooter().nearRange->OnTriggerEnter(*target);
    EXPECT_TRUE(shotFramesWithin(framesIn(0.5f)).empty());
    shooter().nearRange->OnTriggerEnter(*rivals[0].body);  // any "Enemy" counts as a target too
    // 0.5 s before this call plus 0.25 s now makes 0.75 s from the first entry; a restarted count
    // would give 0.75 s here.
    EXPECT_EQ(shotFramesWithin(framesIn(2.0f)), std::vector<int>{framesIn(0.25f)});
}

TEST_F(AttackInRangeTest, AnUntaggedColliderIsNoTarget) {
    host::GameObject& prop = scene().createObject("Prop");
    shooter().nearRange->OnTriggerEnter(prop.addComponent<host::BoxCollider>());
    EXPECT_TRUE(shotFramesWithin(framesIn(2.0f)).empty());
}

// When the child range and its parent range see a target, in seconds from the start; negative: never.
struct TwoRanges {
    float childEntry;
    float parentEntry;
    float expectedShot;
};

class AttackInRangeChildTest : public AttackInRangeTest, public ::testing::WithParamInterface<TwoRanges> {};

TEST_P(AttackInRangeChildTest, TheChildRangeFiresOnlyWhileItsParentHasNoShotPending) {
    const TwoRanges& timing = GetParam();
    std::vector<int> shots;
    for (int frame = 1; frame <= framesIn(4.0f); ++frame) {
        // Time at the start of the frame, so frame 1 is 0 s. Both sides of the comparisons below
        // go through framesIn, which compares whole frames instead of floats.
        const float now = static_cast<float>(frame - 1) * arena_scene::frameTime;
        if (framesIn(now) == framesIn(timing.childEntry)) shooter().farRange->OnTriggerEnter(*target);
        if (framesIn(now) == framesIn(timing.parentEntry)) shooter().nearRange->OnTriggerEnter(*target);
        const bool wasOn = shooter().shotContainer->activeSelf();
        engine.runFrame();
        if (!wasOn && shooter().shotContainer->activeSelf()) shots.push_back(frame);
    }
    EXPECT_EQ(shots, std::vector<int>{framesIn(timing.expectedShot)});
}

INSTANTIATE_TEST_SUITE_P(Timings, AttackInRangeChildTest,
                         ::testing::Values(TwoRanges{0.0f, -1.0f, 1.0f},    // the child alone: after its 1 s
                                           TwoRanges{0.0f, 0.0f, 0.75f},    // both: the parent's shot only
                                           TwoRanges{0.0f, 0.5f, 1.25f}));  // the parent's entry drops the child's

}  // namespace
