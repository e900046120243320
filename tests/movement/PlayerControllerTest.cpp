/*
 * Exercises the player's crowd from stick to movement: walking speed, facing, pinning to the
 * ground, and behaviour before the start and after the finish. The tests build the shared stick
 * scene, set the match flags and the stick, then run frames and compare the crowd's position and
 * yaw. The angle smoothing is also tested on its own, without a scene, and gravity is read from
 * bare engines with and without a physics module.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "StickScene.h"
#include "common/StoredKeys.h"
#include "host/physics/PhysicsModule.h"

namespace {

using stick_scene::StickSceneTest;

constexpr float groundHeight = 0.027f;

class PlayerControllerTest : public StickSceneTest {};

// One row of the speed test: the stored upgrade level, the stick's deflection and the ground speed
// expected from the two together.
struct SpeedCase {
    int upgrades;
    Vec2 stick;
    float unitsPerSecond;
};

class PlayerControllerSpeedTest : public StickSceneTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(PlayerControllerSpeedTest, TheCrowdWalksAtTheBaseSpeedPlusTheUpgradesTimesTheDeflection) {
    const SpeedCase c = GetParam();
    engine.store().setInt(storedKeys::speed, c.upgrades);
    build();
    startMatch();
    holdStick(c.stick);
    // The controller reads the stick on this frame, so the second measured below consists of full
    // walking frames only.
    engine.runFrame();
    EXPECT_FLOAT_EQ(controller->PlayerSpeed(), 1.0f);
    // Direction is normalised even when the stick is half deflected, as with (0.3, -0.4); the
    // deflection shows only in the distance walked.
    EXPECT_FLOAT_EQ(controller->direction.length(), 1.0f);
    const Vec3 start = crowdPosition();
    engine.runFor(1.0);
    const Vec3 walked = crowdPosition() - start;
    EXPECT_NEAR(std::hypot(walked.x, walked.z), c.unitsPerSecond, 1e-3f);
    // Stick x maps to world x and stick y to world z, hence the different members in the two
    // calls.
    EXPECT_NEAR(std::atan2(walked.x, walked.z), std::atan2(c.stick.x, c.stick.y), 1e-4f);
}

// The expected speed is (10 + 0.5 * upgrades) * stick length: 3 upgrades give 11.5, the stick
// (0.3, -0.4) of length 0.5 gives 5, and a level capped at 31 gives 25.5.
INSTANTIATE_TEST_SUITE_P(Deflections, PlayerControllerSpeedTest,
                         ::testing::Values(SpeedCase{0, {0.0f, 1.0f}, 10.0f}, SpeedCase{3, {1.0f, 0.0f}, 11.5f},
                                           SpeedCase{0, {0.3f, -0.4f}, 5.0f},
                                           // stored levels the shop cannot reach: read as 0 and as its highest, 31
                                           SpeedCase{-4, {0.0f, 1.0f}, 10.0f}, SpeedCase{1000, {0.0f, 1.0f}, 25.5f}));

TEST_F(PlayerControllerTest, AStickAtRestLeavesTheCrowdAndItsFacingAlone) {
    build();
    startMatch();
    crowd->transform().setEulerAngles({0.0f, 30.0f, 0.0f});
    engine.runFor(0.5);
    controller->LookAt(nullptr);
    EXPECT_EQ(controller->PlayerSpeed(), 0.0f);
    // Height is left out of the comparison because the crowd is pinned to the ground height.
    EXPECT_EQ(crowdPosition().x, 0.0f);
    EXPECT_EQ(crowdPosition().z, 0.0f);
    EXPECT_NEAR(crowdYaw(), 30.0f, 1e-3f);
}

TEST_F(PlayerControllerTest, WithoutATargetTheCrowdTurnsSmoothlyTowardItsWalkingDirection) {
    build();
    startMatch();
    crowd->transform().setEulerAngles({0.0f, 300.0f, 0.0f});
    holdStick({1.0f, 0.0f});  // heading 90: the short way from 300 goes up through 360
    engine.runFrame();
    float previous = 300.0f;
    for (int frame = 0; frame < 64; ++frame) {
        controller->LookAt(nullptr);
        // Yaw is read within one turn, so values past 360 are lifted by 360 to keep the sequence
        // rising: 10 becomes 370 and the goal of 90 becomes 450. A turn the long way round would
        // drop below the previous value.
        const float unwrapped = crowdYaw() < 180.0f ? crowdYaw() + 360.0f : crowdYaw();
        EXPECT_GE(unwrapped, previous);
        EXPECT_LE(unwrapped, 450.0f + 1e-3f);
        previous = unwrapped;
        engine.runFrame();
    }
    EXPECT_NEAR(crowdYaw(), 90.0f, 0.5f);
}

// Input and allowed result of one smoothing step. Equal bounds demand an exact landing on the
// goal.
struct TurnCase {
    float current;
    float target;
    float velocity;
    float deltaTime;
    float expectedLow;  // the turn ends within [low, high]
    float expectedHigh;
};

class SmoothDampAngleTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(SmoothDampAngleTest, TurnsTheShortWayAndNeverPastTheGoal) {
    const TurnCase c = GetParam();
    float velocity = c.velocity;
    const float yaw = PlayerController::SmoothDampAngle(c.current, c.target, velocity, 0.1f, c.deltaTime);
    EXPECT_GE(yaw, c.expectedLow);
    EXPECT_LE(yaw, c.expectedHigh);
    // The velocity is passed by reference and carried into the next step, so a turn that ends on
    // its goal has to leave it at 0 or the next call would start by moving past. The overshoot
    // rows have equal bounds and therefore always reach this check.
    if (yaw == c.expectedLow || yaw == c.expectedHigh) {
        EXPECT_EQ(velocity, 0.0f);
    }
}

// Results continue from the current angle and are not wrapped: turning from 350 to 10 heads for
// 370, and from 0 to 190 heads for -170, which is 170 degrees away instead of 190.
INSTANTIATE_TEST_SUITE_P(
    Turns, SmoothDampAngleTest,
    ::testing::Values(TurnCase{350.0f, 10.0f, 0.0f, 1.0f / 64, 350.0f, 370.0f},  // up through 360
                      TurnCase{10.0f, 350.0f, 0.0f, 1.0f / 64, -10.0f, 10.0f},   // down through 0
                      TurnCase{0.0f, 190.0f, 0.0f, 1.0f / 64, -170.0f, 0.0f},    // 190 is closer going down
                      TurnCase{0.0f, 10.0f, 5000.0f, 0.1f, 10.0f, 10.0f},        // overshoot going up
                      TurnCase{0.0f, -10.0f, -5000.0f, 0.1f, -10.0f, -10.0f}));  // overshoot going down

// Starting from rest, one frame covers less than 10 of the 90 degrees and leaves a positive
// velocity for the caller to pass into the next step.
TEST(SmoothDampAngle, ASmallStepMovesPartOfTheWayAndCarriesAVelocity) {
    float velocity = 0.0f;
    const float yaw = PlayerController::SmoothDampAngle(0.0f, 90.0f, velocity, 0.1f, 1.0f / 64);
    EXPECT_GT(yaw, 0.0f);
    EXPECT_LT(yaw, 10.0f);
    EXPECT_GT(velocity, 0.0f);
}

TEST_F(PlayerControllerTest, ATargetIsFacedAtOnceOnTheGroundPlaneEvenWhileWalkingAway) {
    build();
    startMatch();
    host::GameObject& rival = engine.scene().createObject("Rival");
    rival.transform().setPosition({10.0f, 5.0f, 10.0f});
    // Points away from the rival, so facing the walking direction and facing the target would give
    // clearly different yaws.
    holdStick({-1.0f, -1.0f});
    engine.runFrame();
    controller->LookAt(rival);
    const Vec3 toRival = rival.transform().position() - crowdPosition();
    // The factor converts radians to degrees. A single call has to reach this yaw, with no
    // smoothing.
    EXPECT_NEAR(crowdYaw(), std::atan2(toRival.x, toRival.z) * 57.29578f, 1e-3f);
    EXPECT_NEAR(crowd->transform().eulerAngles().x, 0.0f, 1e-3f);
    EXPECT_NEAR(crowd->transform().eulerAngles().z, 0.0f, 1e-3f);

    // A destroyed target counts as none: with the stick at rest the facing stays.
    const float facing = crowdYaw();
    const host::Ref<host::GameObject> target = rival;
    // The stick has to be at rest and read by a frame first; otherwise LookAt without a target
    // would turn the crowd towards its walking direction.
    holdStick(Vec2::zero());
    engine.scene().destroy(rival);
    engine.runFrame();
    controller->LookAt(target);
    EXPECT_FLOAT_EQ(crowdYaw(), facing);
}

TEST_F(PlayerControllerTest, BeforeTheStartTheCrowdStandsStillButIsPinnedAtPhysicsSteps) {
    build();
    holdStick({1.0f, 0.0f});
    crowd->transform().setPosition({0.0f, 5.0f, 0.0f});
    engine.setTimeScale(0.0f);  // frames without physics steps
    engine.runFrames(3);
    // Still lifted after three frames without physics, so before the start only the physics steps
    // do the pinning. The held stick must not move the crowd in either phase.
    EXPECT_EQ(crowdPosition().y, 5.0f);
    engine.setTimeScale(1.0f);
    engine.runFor(0.5);
    EXPECT_EQ(crowdPosition(), (Vec3{0.0f, groundHeight, 0.0f}));
}

TEST_F(PlayerControllerTest, AfterTheFinishTheCrowdStandsStillButIsPinnedEveryFrame) {
    build();
    startMatch();
    GameManager::isGameFinished = true;
    holdStick({1.0f, 0.0f});
    crowd->transform().setPosition({2.0f, 5.0f, 3.0f});
    engine.setTimeScale(0.0f);  // frames without physics steps
    // A single frame without a physics step is enough here, unlike before the start, where the
    // height stayed at 5.
    engine.runFrame();
    EXPECT_EQ(crowdPosition(), (Vec3{2.0f, groundHeight, 3.0f}));
    engine.setTimeScale(1.0f);
    engine.runFor(0.5);
    EXPECT_EQ(crowdPosition(), (Vec3{2.0f, groundHeight, 3.0f}));
}

// A stick held at the moment of the win: once the finger is up the crowd no longer walks (on the spot).
TEST_F(PlayerControllerTest, AStickHeldThroughTheWinComesToRestOnceReleased) {
    build();
    startMatch();
    holdStick({0.0f, 1.0f});
    engine.runFrame();
    ASSERT_FLOAT_EQ(controller->PlayerSpeed(), 1.0f);
    GameManager::isGameFinished = true;
    const Vec3 atTheWin = crowdPosition();
    engine.runFrames(3);
    EXPECT_EQ(crowdPosition(), atTheWin);
    holdStick(Vec2::zero());
    // The controller must go on reading the stick after the finish, or PlayerSpeed would stay at 1
    // although the crowd no longer moves.
    engine.runFrame();
    EXPECT_EQ(controller->PlayerSpeed(), 0.0f);
    EXPECT_EQ(crowdPosition(), atTheWin);
}

TEST_F(PlayerControllerTest, TheSharedSpeedIsTheLevelsAndPurchasesTakeEffectAtOnce) {
    build();
    EXPECT_FLOAT_EQ(PlayerController::speed, controller->speedInspector);
    startMatch();
    controller->SetSpeedUpgrade(2);
    PlayerController::speed += 5.0f;  // a speed boost
    holdStick({0.0f, 1.0f});
    engine.runFrame();
    const float startZ = crowdPosition().z;
    engine.runFor(1.0);
    // Two upgrades add 1 to the base speed of 10 and the boost adds 5, giving 16 units in one
    // second.
    EXPECT_NEAR(crowdPosition().z - startZ, 16.0f, 1e-3f);
}

TEST(PlayerControllerGravity, GravityComesFromThePhysicsSettingOrDefaultsToEarths) {
    host::SharedFields::resetAll();
    {
        // Has no physics module, so the default applies. The inner scope destroys this engine
        // before the second one is created.
        host::Engine engine;
        engine.scene().createObject("Player").addComponent<PlayerController>();
        EXPECT_EQ(engine.scene().findObjectOfType<PlayerController>()->gravityForce, (Vec3{0.0f, -9.81f, 0.0f}));
    }
    host::Engine engine;
    // Gravity is set before the component is added, because the test reads gravityForce without
    // running a frame.
    engine.addModule(std::make_unique<host::PhysicsModule>()).setGravity({0.0f, -20.0f, 0.0f});
    engine.scene().createObject("Player").addComponent<PlayerController>();
    EXPECT_EQ(engine.scene().findObjectOfType<PlayerController>()->gravityForce, (Vec3{0.0f, -20.0f, 0.0f}));
}

}  // namespace
