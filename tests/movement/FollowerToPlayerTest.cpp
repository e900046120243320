/*
 * Checks that a follower under a scaled crowd object keeps its offset along the world axes while
 * the crowd moves and turns, and that isVFX decides whether it turns along. The offset is taken
 * when the component is added, so the local position has to be set first.
 */
#include <gtest/gtest.h>

#include "common/Quat.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "movement/FollowerToPlayer.h"

namespace {

// A follower at local (1, 3, 2) under a crowd object scaled by 2; the crowd then moves and turns.
TEST(FollowerToPlayerTest, FollowsTheParentAcrossTheGroundWithoutSwingingRound) {
    for (const bool isVFX : {false, true}) {
        SCOPED_TRACE(isVFX);
        host::SharedFields::resetAll();
        host::Engine engine;
        engine.setFixedFrameTime(1.0f / 60);
        host::GameObject& crowd = engine.scene().createObject("PLAYER");
        crowd.transform().setPosition({5.0f, 0.0f, 5.0f});
        crowd.transform().setLocalScale({2.0f, 2.0f, 2.0f});
        host::GameObject& effect = engine.scene().createObject("Effect", &crowd);
        effect.transform().setLocalPosition({1.0f, 3.0f, 2.0f});
        auto& follower = effect.addComponent<FollowerToPlayer>();
        follower.isVFX = isVFX;
        // Local (1, 3, 2) times the parent's scale of 2, already known before any frame has run.
        EXPECT_EQ(follower.posOffset, (Vec3{2.0f, 6.0f, 4.0f}));
        EXPECT_EQ(follower.player.get(), &crowd);

        crowd.transform().setPosition({10.0f, 0.0f, 0.0f});
        crowd.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
        engine.runFrame();
        // The ground offset is scaled once more: x is 10 + 2 * 2 = 14 and z is 0 + 4 * 2 = 8,
        // while the height stays 6.
        const Vec3 at = effect.transform().position();
        EXPECT_NEAR(distance(at, {14.0f, 6.0f, 8.0f}), 0.0f, 1e-4f);  // the offset grows with the parent's scale
        const float turned = Quat::angleBetween(effect.transform().rotation(), Quat::identity());
        EXPECT_NEAR(turned, isVFX ? 0.0f : 90.0f, 1e-2f);
    }
}

}  // namespace
