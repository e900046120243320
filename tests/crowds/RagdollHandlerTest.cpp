/*
 * Runs one ragdoll through its whole life: it is dressed for an era, pushed at random and removed
 * after three seconds. The handler is called directly, without a crowd, and the push is predicted
 * by a second generator with the same seed.
 */
#include <gtest/gtest.h>

#include "crowds/RagdollHandler.h"
#include "host/base/DevLogCapture.h"
#include "host/base/Random.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "support/MemberBuilder.h"

namespace mb = member_builder;

namespace {

TEST(RagdollHandlerTest, ActivationDressesForTheClampedEraPushesInDrawOrderAndEndsThreeSecondsLater) {
    struct Case {
        int era;
        int usedEra;
        const char* outfit;
        const char* weapon;
    };
    // The era is zero-based here and clamped to 0 to 6: -1 becomes 0, 4 stays and 9 becomes 6.
    for (const Case c : {Case{-1, 0, "Out_Caveman.001", "Rock"}, Case{4, 4, "Soldier_Uniform.001", "Rifle"},
                         Case{9, 6, "Radiation_Out.001", "FlameThrower"}}) {
        SCOPED_TRACE(c.era);
        host::SharedFields::resetAll();
        host::Engine engine;
        engine.setFixedFrameTime(1.0f / 64);
        host::GameObject& body = mb::buildRagdollTemplate(engine.scene());
        // Detached and switched on, the template itself acts as the ragdoll, so no copy is needed.
        body.setParent(nullptr);
        body.setActive(true);
        auto& handler = body.addComponent<RagdollHandler>();
        handler.rb = body.getComponent<host::Rigidbody>();
        handler.forceMin = {-2.0f, 5.0f, -1.0f};
        handler.forceMax = {2.0f, 9.0f, 0.0f};
        // Seeding comes after the set-up, so earlier draws can't shift the sequence.
        engine.random().seed(11);
        host::Random expected(11);
        // The draws must be made in the order x, y, z; any other order gives different numbers,
        // and the velocity is compared exactly.
        const float x = expected.range(-2.0f, 2.0f);
        const float y = expected.range(5.0f, 9.0f);
        const float z = expected.range(-1.0f, 0.0f);

        host::DevLogCapture log(engine.devLog());
        handler.ActivateRagdoll(c.era);
        EXPECT_TRUE(log.contains("era: " + std::to_string(c.usedEra)));
        EXPECT_TRUE(handler.outfits->activeSelf());
        EXPECT_EQ(handler.outfits->name(), c.outfit);
        EXPECT_TRUE(handler.weapons->activeSelf());
        EXPECT_EQ(handler.weapons->name(), c.weapon);
        EXPECT_EQ(handler.weaponsParent.get(), handler.animator->find(playerWeaponHolderPath));
        EXPECT_EQ(handler.rb->velocity(), (Vec3{x, y, z}));

        const host::Ref<host::GameObject> ragdoll = body;
        engine.runFor(2.95);
        EXPECT_TRUE(ragdoll);
        // 2.95 + 0.07 = 3.02 seconds, just over one frame past the limit.
        engine.runFor(0.07);
        EXPECT_FALSE(ragdoll);
    }
}

}  // namespace
