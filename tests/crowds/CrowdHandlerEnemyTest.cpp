#include <gtest/gtest.h>

#include <vector>

#include "common/MemberPaths.h"
#include "crowds/CollectAllyEnemy.h"
#include "crowds/CrowdHandlerEnemy.h"
#include "crowds/RagdollHandler.h"
#include "host/base/DevLogCapture.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "support/MemberBuilder.h"
#include "years/EnemyChangeEra.h"

namespace mb = member_builder;

namespace {

// A rival crowd with `members` members counted from its live points at the first frame, and the ragdoll template.
class RivalCrowdScene {
public:
    explicit RivalCrowdScene(int members) {
        host::SharedFields::resetAll();
        engine.setFixedFrameTime(1.0f / 64);
        host::Scene& scene = engine.scene();
        host::GameObject& ragdoll = mb::buildRagdollTemplate(scene);
        ragdoll.addComponent<RagdollHandler>().rb = ragdoll.getComponent<host::Rigidbody>();
        crowd = &mb::buildCrowd(scene, "Rival", mb::enemy, {-20.0f, 0.3f, 7.0f});
        changeEra = &crowd->addComponent<EnemyChangeEra>();
        crowd->addComponent<CollectAllyEnemy>().livePoints = members * 100;
        handler = &crowd->addComponent<CrowdHandlerEnemy>();
        handler->ragdollBody = ragdoll;
        engine.runFrame();
    }
    RivalCrowdScene(const RivalCrowdScene&) = delete;

    host::GameObject& slot(int index) const { return mb::memberOf(*crowd, mb::enemy, index); }
    float rangeScale() const { return crowd->findChild("collider")->transform().localScale().x; }
    int shownMembers() const {
        int shown = 0;
        for (int i = 0; i < memberSlotCount; ++i) shown += slot(i).transform().localPosition().y == 0.0f ? 1 : 0;
        return shown;
    }
    // The spawned ragdolls stand on the ground under these slots, in order.
    void expectRagdollsAt(const std::vector<int>& slots) {
        const auto ragdolls = mb::spawnedRagdolls(engine.scene());
        ASSERT_EQ(ragdolls.size(), slots.size());
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const Vec3 at = slot(slots[i]).transform().position();
            EXPECT_EQ(ragdolls[i]->transform().position(), (Vec3{at.x, 0.0f, at.z})) << "ragdoll " << i;
        }
    }

    host::Engine engine;
    host::GameObject* crowd = nullptr;
    EnemyChangeEra* changeEra = nullptr;
    CrowdHandlerEnemy* handler = nullptr;
};

// A rival that absorbs more members than it can show takes the range of its full total; the gained members fall
// as ragdolls at the slots past its new count, wrapping round the formation past the last slot.
TEST(CrowdHandlerEnemyTest, AbsorbingMembersShowsThemSizesTheRangeAndDropsRagdollsPastTheCount) {
    struct Case {
        int members;
        int gained;
        int shown;
        float range;
        std::vector<int> ragdollSlots;
    };
    const std::vector<Case> cases = {
        {5, 3, 8, 2.6f, {8, 9, 10}},
        {30, 10, 37, 9.0f, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.members);
        RivalCrowdScene s(c.members);
        s.handler->SetPeopleInCrowd(c.members + c.gained);
        EXPECT_EQ(s.handler->PeopleInCrowd(), c.shown);
        EXPECT_EQ(s.shownMembers(), c.shown);
        EXPECT_FLOAT_EQ(s.rangeScale(), c.range);
        s.expectRagdollsAt(c.ragdollSlots);
    }
}

TEST(CrowdHandlerEnemyTest, WritingTheCountOrLessChangesNothing) {
    for (const int written : {12, 0}) {
        SCOPED_TRACE(written);
        RivalCrowdScene s(12);
        s.handler->SetPeopleInCrowd(written);
        EXPECT_EQ(s.handler->PeopleInCrowd(), 12);
        EXPECT_EQ(s.shownMembers(), 12);
        EXPECT_FLOAT_EQ(s.rangeScale(), 3.4f);
        EXPECT_TRUE(mb::spawnedRagdolls(s.engine.scene()).empty());
    }
}

TEST(CrowdHandlerEnemyTest, AnEliminatedRivalFallsAtTheSlotsPastItsCountAndTheRagdollsGoThreeSecondsLater) {
    RivalCrowdScene s(4);
    s.changeEra->currentEra = 7;
    host::DevLogCapture log(s.engine.devLog());
    s.handler->InstantiateRagdoll(4);
    s.expectRagdollsAt({4, 5, 6, 7});
    EXPECT_TRUE(log.contains("PEOPLE IN CROWD: 4"));
    EXPECT_TRUE(log.contains("I VALUE: 3"));
    const host::GameObject& model = *mb::spawnedRagdolls(s.engine.scene()).front()->findChild("Animator");
    EXPECT_TRUE(mb::outfitOf(model, "Radiation_Out.001").activeSelf());
    EXPECT_TRUE(mb::weaponOf(model, mb::player, "FlameThrower").activeSelf());
    s.engine.runFor(3.05);
    EXPECT_TRUE(mb::spawnedRagdolls(s.engine.scene()).empty());
}

// The loop index is clamped to the last slot, so any number asked for finishes and lands on real slots.
TEST(CrowdHandlerEnemyTest, AskingForMoreRagdollsThanSlotsStillSpawnsThemAll) {
    RivalCrowdScene s(37);
    s.handler->InstantiateRagdoll(40);
    const auto ragdolls = mb::spawnedRagdolls(s.engine.scene());
    ASSERT_EQ(ragdolls.size(), 40u);
    const Vec3 last = s.slot(36).transform().position();  // slot 37 + 36 wraps to 36
    EXPECT_EQ(ragdolls.back()->transform().position(), (Vec3{last.x, 0.0f, last.z}));
}

}  // namespace
