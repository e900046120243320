#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "common/Vec3.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "years/MovementRotationProjectile.h"

namespace {

// Runs a call at its update: placed between two projectiles in the update order, it moves the second one's target
// after the first has worked out the headings of both.
class MidFrameCall : public host::ComponentOf<MidFrameCall> {
public:
    std::function<void()> call;
    void OnUpdate() override {
        if (call) call();
    }
};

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
    // Whether the projectile is still out, rather than put away (or removed).
    static bool flying(const host::Ref<host::GameObject>& thrown) { return thrown && thrown->activeInHierarchy(); }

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
    ASSERT_TRUE(flying(projectileRef));
    engine.runFrame();
    EXPECT_FALSE(flying(projectileRef));
}

TEST_F(MovementRotationProjectileTest, ItIsPutAwayOnArrivalAndWithoutTargetAtItsFirstUpdate) {
    target->transform().setPosition({0.0f, 0.0f, 0.4f});
    projectile->SetTarget(target);
    engine.runFrame();
    EXPECT_FALSE(flying(projectileRef));

    host::GameObject& untargeted = engine.scene().createObject("Untargeted");
    untargeted.addComponent<MovementRotationProjectile>();
    const host::Ref<host::GameObject> untargetedRef = untargeted;
    engine.runFrame();
    EXPECT_FALSE(flying(untargetedRef));
}

TEST_F(MovementRotationProjectileTest, ItIsPutAwayThreeSecondsAfterItsFirstFrameWhenItNeverArrives) {
    target->transform().setPosition({0.0f, 0.0f, 1000.0f});
    projectile->SetTarget(target);
    engine.runFor(2.95);
    EXPECT_TRUE(flying(projectileRef));
    engine.runFor(0.07);
    EXPECT_FALSE(flying(projectileRef));
}

// Launches from an inactive template: the copy put away on arrival is the one the next launch sends out, placed,
// turned and aimed afresh, its model's spin and its lifetime started again.
TEST_F(MovementRotationProjectileTest, ALaunchReusesACopyPutAwayAsIfNew) {
    host::Scene& scene = engine.scene();
    host::GameObject& templates = scene.createObject("templates");
    templates.setActive(false);
    host::GameObject& rock = scene.createObject("Rock", &templates);
    rock.addComponent<MovementRotationProjectile>();
    scene.createObject("model", &rock).transform().setLocalRotation(Quat::fromEuler({0.0f, 0.0f, 30.0f}));

    host::GameObject& first =
        MovementRotationProjectile::launch(scene, rock, {0.0f, 0.0f, 19.8f}, Quat::identity(), target);
    const host::Ref<host::GameObject> firstRef = first;
    engine.runFrame();
    ASSERT_FALSE(flying(firstRef)) << "arrived";

    const Quat turned = Quat::fromEuler({0.0f, 90.0f, 0.0f});
    host::GameObject& second = MovementRotationProjectile::launch(scene, rock, {5.0f, 0.0f, 0.0f}, turned, target);
    EXPECT_EQ(&second, firstRef.get());
    EXPECT_TRUE(second.activeInHierarchy());
    EXPECT_NEAR(distance(second.transform().position(), {5.0f, 0.0f, 0.0f}), 0.0f, 1e-6f);
    EXPECT_NEAR(dot(second.transform().rotation(), turned), 1.0f, 1e-6f);
    EXPECT_NEAR(dot(second.child(0).transform().localRotation(), rock.child(0).transform().localRotation()), 1.0f,
                1e-6f);
    EXPECT_EQ(second.getComponent<MovementRotationProjectile>()->Target().get(), target);

    target->transform().setPosition({0.0f, 0.0f, 1000.0f});
    engine.runFor(2.95);
    EXPECT_TRUE(flying(firstRef)) << "a lifetime of its own";
    host::GameObject& third = MovementRotationProjectile::launch(scene, rock, Vec3::zero(), Quat::identity(), target);
    EXPECT_NE(&third, firstRef.get()) << "the one in flight is not taken";
    engine.runFor(0.07);
    EXPECT_FALSE(flying(firstRef));
}

// Copies of one template turn with the bits each would work out alone, also one whose target moved after the
// headings of the frame were worked out.
TEST_F(MovementRotationProjectileTest, CopiesTurnTowardWhereTheirTargetsAreWhenTheyMove) {
    host::Scene& scene = engine.scene();
    host::GameObject& templates = scene.createObject("templates");
    templates.setActive(false);
    host::GameObject& rock = scene.createObject("Rock", &templates);
    rock.addComponent<MovementRotationProjectile>();
    host::GameObject& otherTarget = scene.createObject("Other target");
    otherTarget.transform().setPosition({-30.0f, 2.0f, 40.0f});

    host::GameObject& first = MovementRotationProjectile::launch(scene, rock, {1.0f, 0.5f, 0.0f}, {}, target);
    auto& mover = scene.createObject("mover").addComponent<MidFrameCall>();
    host::GameObject& second = MovementRotationProjectile::launch(scene, rock, {-2.0f, 0.5f, 3.0f}, {}, &otherTarget);
    engine.runFrame();  // first updates: the start of each flight

    const struct {
        host::GameObject* projectile;
        host::GameObject* followed;
    } flights[] = {{&first, target}, {&second, &otherTarget}};
    for (bool targetMovesMidFrame : {false, true}) {
        SCOPED_TRACE(targetMovesMidFrame ? "target moved between the two updates" : "targets in place");
        const Vec3 moved{25.0f, 1.0f, 60.0f};
        mover.call = [&] {
            if (targetMovesMidFrame) otherTarget.transform().setPosition(moved);
        };
        const Vec3 starts[] = {first.transform().position(), second.transform().position()};
        engine.runFrame();
        for (std::size_t i = 0; i < 2; ++i) {
            const auto alone =
                host::Transform::lookRotationToward(starts[i], flights[i].followed->transform().position(), Vec3::up());
            ASSERT_TRUE(alone);
            const Quat turned = flights[i].projectile->transform().rotation();
            const Quat expected = alone->normalized();  // as stored at the root
            EXPECT_EQ(std::memcmp(&turned, &expected, sizeof(Quat)), 0) << i;
        }
    }
}

}  // namespace
