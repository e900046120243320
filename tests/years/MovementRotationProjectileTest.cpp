#include <gtest/gtest.h>

#include "common/Vec3.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "years/MovementRotationProjectile.h"

namespace {

// A projectile with a spinning model, thrown from the origin at a target ahead of it.
class MovementRotationProjectileTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::SharedFields::resetAll();
        engine.setFixedFrameTime(1.0f / 64);
        host::Scene& scene = engine.scene();
        target = &scene.createObject("Target");
        target->transform().setPosition({0.0f, 0.0f, 20.0f});
        host::GameObject& thrown = scene.createObject("Projectile");
        model = &scene.createObject("model", &thrown);
        projectile = &thrown.addComponent<MovementRotationProjectile>();
        projectileRef = thrown;
    }

    Vec3 position() const { return projectile->transform().position(); }

    host::Engine engine;
    host::GameObject* target = nullptr;
    host::GameObject* model = nullptr;
    MovementRotationProjectile* projectile = nullptr;
    host::Ref<host::GameObject> projectileRef;
};

TEST_F(MovementRotationProjectileTest, ItTurnsTowardAMovingTargetEveryFrameAndSpinsItsModel) {
    projectile->SetTarget(target);
    engine.runFrames(32);
    EXPECT_NEAR(position().z, 5.0f, 1e-3f);  // 10 units per second for half a second

    target->transform().setPosition({20.0f, 0.0f, 5.0f});
    engine.runFrame();
    const Vec3 toTarget = (target->transform().position() - position()).normalized();
    EXPECT_GT(dot(projectile->transform().forward(), toTarget), 0.999f);
    EXPECT_GT(position().x, 0.1f);
    EXPECT_EQ(projectile->child.get(), model);
    EXPECT_GT(Quat::angleBetween(model->transform().localRotation(), Quat::identity()), 1.0f);
}

TEST_F(MovementRotationProjectileTest, ItVanishesAtTheFrameAfterItsTargetIsRemoved) {
    projectile->SetTarget(target);
    engine.runFrames(4);
    engine.scene().destroy(*target);
    engine.runFrame();  // the target is removed at the end of this frame
    ASSERT_TRUE(projectileRef);
    engine.runFrame();
    EXPECT_FALSE(projectileRef);
}

TEST_F(MovementRotationProjectileTest, ItIsRemovedOnArrivalAndWithoutTargetAtItsFirstUpdate) {
    target->transform().setPosition({0.0f, 0.0f, 0.4f});
    projectile->SetTarget(target);
    engine.runFrame();
    EXPECT_FALSE(projectileRef);

    host::GameObject& untargeted = engine.scene().createObject("Untargeted");
    untargeted.addComponent<MovementRotationProjectile>();
    const host::Ref<host::GameObject> untargetedRef = untargeted;
    engine.runFrame();
    EXPECT_FALSE(untargetedRef);
}

TEST_F(MovementRotationProjectileTest, ItIsRemovedThreeSecondsAfterItsFirstFrameWhenItNeverArrives) {
    target->transform().setPosition({0.0f, 0.0f, 1000.0f});
    projectile->SetTarget(target);
    engine.runFor(2.95);
    EXPECT_TRUE(projectileRef);
    engine.runFor(0.07);
    EXPECT_FALSE(projectileRef);
}

}  // namespace
