/*
 * Exercises the player's crowd handler: how the member count drives the visible formation, the
 * range and the body collider, and how ragdolls are spawned from it. The tests build a
 * PlayerCrowdScene, which assembles the objects and runs one frame, so the count and sizes are
 * already in place when a test acts. Growth then goes through SetPeopleInCrowd and falling through
 * InstantiateRagdoll, and the outcome is read back from slot transforms, collider sizes, the dev
 * log and the ragdolls found in the scene. Cases don't share a scene: each builds a new one, whose
 * constructor also resets the shared fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/MemberPaths.h"
#include "crowds/CollectAlly.h"
#include "crowds/CrowdHandlerPlayer.h"
#include "crowds/RagdollHandler.h"
#include "host/base/DevLogCapture.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "host/physics/BoxCollider.h"
#include "support/MemberBuilder.h"
#include "years/ChangeEra.h"

namespace mb = member_builder;

namespace {

// The height of 0.5 matters: ragdolls are expected at y 0, so one that merely copied its slot's
// height would be noticed.
const Vec3 crowdPosition{100.0f, 0.5f, 50.0f};

// The player's crowd, turned a quarter round, with `members` members counted from its live points at the first
// frame, its era component (left at the era a test sets) and the ragdoll template.
class PlayerCrowdScene {
public:
    explicit PlayerCrowdScene(int members) {
        host::SharedFields::resetAll();
        // 1/64 has an exact binary value, so frame times add up without rounding and three seconds
        // are exactly 192 frames.
        engine.setFixedFrameTime(1.0f / 64);
        host::Scene& scene = engine.scene();
        host::GameObject& ragdoll = mb::buildRagdollTemplate(scene);
        auto& ragdollHandler = ragdoll.addComponent<RagdollHandler>();
        ragdollHandler.rb = ragdoll.getComponent<host::Rigidbody>();
        ragdollHandler.forceMin = {-1.0f, 2.0f, -3.0f};
        ragdollHandler.forceMax = {1.0f, 4.0f, 3.0f};
        crowd = &mb::buildCrowd(scene, "Player", mb::player, crowdPosition);
        crowd->transform().setEulerAngles({0.0f, 90.0f, 0.0f});
        changeEra = &crowd->addComponent<ChangeEra>();
        // The points must be set before the frame at the end of the constructor, because the count
        // is taken there: 5 members need 500 points.
        crowd->addComponent<CollectAlly>().livePoints = members * 100;
        body = &crowd->addComponent<host::BoxCollider>();
        handler = &crowd->addComponent<CrowdHandlerPlayer>();
        handler->ragdollBody = ragdoll;
        engine.runFrame();
    }
    // The raw pointers below refer to objects in this scene's own engine, so a copy would point
    // into another scene.
    PlayerCrowdScene(const PlayerCrowdScene&) = delete;

    host::GameObject& slot(int index) const { return mb::memberOf(*crowd, mb::player, index); }
    float rangeScale() const { return crowd->findChild("collider")->transform().localScale().x; }

    // Slots below `shown` stand on the ground, the others far above; all keep their x and z.
    void expectFormation(int shown) const {
        for (int i = 0; i < memberSlotCount; ++i) {
            // Local positions are compared because the crowd is moved and turned; world positions
            // wouldn't match the layout.
            const Vec3 at = slot(i).transform().localPosition();
            const Vec3 laidOut = mb::slotPosition(i);
            EXPECT_EQ(at.y, i < shown ? 0.0f : 10000.0f) << "slot " << i;
            EXPECT_EQ(at.x, laidOut.x);
            EXPECT_EQ(at.z, laidOut.z);
        }
    }

    host::Engine engine;
    host::GameObject* crowd = nullptr;
    ChangeEra* changeEra = nullptr;
    host::BoxCollider* body = nullptr;
    CrowdHandlerPlayer* handler = nullptr;
};

TEST(CrowdHandlerPlayerTest, TheFirstFrameShowsTheMembersOfTheLivePointsAndSizesTheRangeAndBody) {
    PlayerCrowdScene s(5);
    EXPECT_EQ(s.handler->PeopleInCrowd(), 5);
    s.expectFormation(5);
    // The expected ranges fit 1 + 0.2 per member, here 1 + 0.2 * 5 = 2.0.
    EXPECT_FLOAT_EQ(s.rangeScale(), 2.0f);
    EXPECT_FLOAT_EQ(s.crowd->findChild("collider")->transform().localScale().y, 1.0f);
    // The scene never assigns boxCollider, so the handler must have picked up the crowd's own
    // collider by the end of the first frame.
    EXPECT_EQ(s.handler->boxCollider.get(), s.body);
    // The body's width and depth fit 1.2 + 0.8 per member, here 1.2 + 0.8 * 5 = 5.2, while the
    // height stays 1.
    EXPECT_NEAR(distance(s.body->size(), {5.2f, 1.0f, 5.2f}), 0.0f, 1e-5f);
}

TEST(CrowdHandlerPlayerTest, GrowingShowsMoreMembersUpToAllSlotsWithoutRagdolls) {
    struct Case {
        int members;
        int written;
        int shown;
        float range;
        float body;
    };
    // Writing 39 is cut to the 37 slots, and both sizes follow the cut count: 1 + 0.2 * 37 = 8.4
    // and 1.2 + 0.8 * 37 = 30.8.
    for (const Case c : {Case{36, 39, 37, 8.4f, 30.8f}, Case{19, 20, 20, 5.0f, 17.2f}, Case{1, 2, 2, 1.4f, 2.8f}}) {
        SCOPED_TRACE(c.members);
        PlayerCrowdScene s(c.members);
        s.handler->SetPeopleInCrowd(c.written);
        EXPECT_EQ(s.handler->PeopleInCrowd(), c.shown);
        s.expectFormation(c.shown);
        EXPECT_FLOAT_EQ(s.rangeScale(), c.range);
        EXPECT_NEAR(distance(s.body->size(), {c.body, 1.0f, c.body}), 0.0f, 1e-4f);
        EXPECT_TRUE(mb::spawnedRagdolls(s.engine.scene()).empty());
    }
}

TEST(CrowdHandlerPlayerTest, WritingTheCountOrLessChangesNothing) {
    for (const int written : {10, 3, -5}) {
        SCOPED_TRACE(written);
        PlayerCrowdScene s(10);
        // Slot 12 is hidden in a crowd of 10, so laying the formation out again would move it back
        // to its far height. Finding it still at this odd position proves that the write was
        // ignored altogether.
        s.slot(12).transform().setLocalPosition({1.0f, 2.0f, 3.0f});
        s.handler->SetPeopleInCrowd(written);
        EXPECT_EQ(s.handler->PeopleInCrowd(), 10);
        EXPECT_EQ(s.slot(12).transform().localPosition(), (Vec3{1.0f, 2.0f, 3.0f}));
        EXPECT_FLOAT_EQ(s.rangeScale(), 3.0f);
        EXPECT_NEAR(s.body->size().x, 9.2f, 1e-4f);
    }
}

// The ragdoll era is the crowd's era - 1, clamped to the seven eras.
TEST(CrowdHandlerPlayerTest, EachMemberFallsAsARagdollAtTheSlotsPastTheCountDressedForTheEra) {
    struct Case {
        int currentEra;
        const char* outfit;
        const char* weapon;
    };
    // Eras 0 and -2 give -1 and -3, both raised to 0; era 7 gives 6, the last one, and era 3 gives
    // 2 with no clamping.
    for (const Case c : {Case{0, "Out_Caveman.001", "Rock"}, Case{-2, "Out_Caveman.001", "Rock"},
                         Case{7, "Radiation_Out.001", "FlameThrower"}, Case{3, "Indian_Equipment.001", "Bow"}}) {
        SCOPED_TRACE(c.currentEra);
        PlayerCrowdScene s(4);
        s.changeEra->currentEra = c.currentEra;
        host::DevLogCapture log(s.engine.devLog());
        s.handler->InstantiateRagdoll();
        EXPECT_TRUE(log.contains("activate ragdoll 4"));
        const auto ragdolls = mb::spawnedRagdolls(s.engine.scene());
        ASSERT_EQ(ragdolls.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            // With 4 members counted, ragdoll i belongs to slot 4 + i, the first hidden ones; only
            // their x and z are used, since the ragdoll lies on the ground.
            const host::Transform& slot = s.slot(4 + i).transform();
            const host::Transform& body = ragdolls[static_cast<std::size_t>(i)]->transform();
            EXPECT_EQ(body.position(), (Vec3{slot.position().x, 0.0f, slot.position().z})) << i;
            // A dot product of 1 between unit quaternions means equal rotations, so the crowd's
            // quarter turn must reach the ragdoll.
            EXPECT_NEAR(dot(body.rotation(), slot.rotation()), 1.0f, 1e-5f);
            const host::GameObject& model = *ragdolls[static_cast<std::size_t>(i)]->findChild("Animator");
            EXPECT_TRUE(mb::outfitOf(model, c.outfit).activeSelf());
            EXPECT_TRUE(mb::weaponOf(model, mb::player, c.weapon).activeSelf());
        }
    }
}

TEST(CrowdHandlerPlayerTest, RagdollsArePushedWithinTheTemplateBoundsAndGoneThreeSecondsLater) {
    PlayerCrowdScene s(6);
    s.handler->InstantiateRagdoll();
    for (host::GameObject* ragdoll : mb::spawnedRagdolls(s.engine.scene())) {
        // The velocity is read before another frame runs, so it is still the push itself and can
        // be held against the template's bounds axis by axis.
        const Vec3 push = ragdoll->getComponent<host::Rigidbody>()->velocity();
        EXPECT_TRUE(push.x >= -1.0f && push.x <= 1.0f && push.y >= 2.0f && push.y <= 4.0f && push.z >= -3.0f &&
                    push.z <= 3.0f);
    }
    // The two waits straddle the three-second limit: at 2.95 all six are still there, at 3.05 none
    // is.
    s.engine.runFor(2.95);
    EXPECT_EQ(mb::spawnedRagdolls(s.engine.scene()).size(), 6u);
    s.engine.runFor(0.1);
    EXPECT_TRUE(mb::spawnedRagdolls(s.engine.scene()).empty());
}

// Slots past the last wrap round the formation: a whole crowd of 37 falls where its members stood.
TEST(CrowdHandlerPlayerTest, AWholeCrowdFallsOnTheSlotsItStoodOn) {
    PlayerCrowdScene s(37);
    s.handler->InstantiateRagdoll();
    const auto ragdolls = mb::spawnedRagdolls(s.engine.scene());
    ASSERT_EQ(ragdolls.size(), 37u);
    // First, middle and last slot stand for the whole formation; ragdoll i starts from slot 37 +
    // i, which wraps to i.
    for (int i : {0, 18, 36}) {
        const Vec3 slot = s.slot(i).transform().position();
        EXPECT_EQ(ragdolls[static_cast<std::size_t>(i)]->transform().position(), (Vec3{slot.x, 0.0f, slot.z})) << i;
    }
}

TEST(CrowdHandlerPlayerTest, NoRagdollFallsForAnEmptyCrowdOrWithoutTemplate) {
    // An empty crowd still writes its log line, with a count of 0, so the call is seen to run and
    // finish without spawning.
    PlayerCrowdScene empty(0);
    host::DevLogCapture log(empty.engine.devLog());
    empty.handler->InstantiateRagdoll();
    EXPECT_TRUE(log.contains("activate ragdoll 0"));
    EXPECT_TRUE(mb::spawnedRagdolls(empty.engine.scene()).empty());

    PlayerCrowdScene noTemplate(3);
    // The crowd has three members here, so the cleared template is the only reason for nothing to
    // fall.
    noTemplate.handler->ragdollBody = nullptr;
    noTemplate.handler->InstantiateRagdoll();
    EXPECT_TRUE(mb::spawnedRagdolls(noTemplate.engine.scene()).empty());
}

}  // namespace
