/*
 * Drives a rival crowd through wandering, chasing, walking animation and turning in a scene with a
 * navigation mesh and physics. A test calls load(), which builds the scene from the fixture's
 * fields, then start() if the match is to run, and advances fixed frames before it reads the
 * controller and its agent. Fields such as rivalSpeed and rivalStart therefore have to be set
 * before load(). Sight comes from colliders on the player layer, so a moved player needs a physics
 * step before the controller can react.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "common/StoredKeys.h"
#include "host/base/Random.h"
#include "host/core/Engine.h"
#include "host/navigation/NavAgent.h"
#include "host/navigation/NavMeshSource.h"
#include "host/navigation/NavigationModule.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/PhysicsModule.h"
#include "host/physics/world/PhysicsLayers.h"
#include "host/store/Store.h"
#include "host/view/Animator.h"
#include "match/GameManager.h"
#include "movement/EnemyController.h"
#include "movement/PlayerController.h"
#include "years/EnemyAnimatorHandler.h"

namespace {

// A power of two, so the float holds it exactly and 64 frames add up to one second without
// rounding.
constexpr float frameTime = 1.0f / 64;
constexpr int framesPerSecond = 64;
constexpr int playerLayer = 8;
constexpr float sightRange = 10.0f;
constexpr float floorHalfSide = 80.0f;  // wide enough for every wander point of both layouts
// About 85 units from the origin, where the rival starts by default: far beyond the sight range of
// 10, yet still on the floor, which reaches 80 each way.
const Vec3 farAway{-60.0f, 0.0f, -60.0f};

// Leaves out y, so two points at different heights over the same spot count as the same place.
float flatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
// Difference of two angles in degrees, the short way round.
float angleGap(float a, float b) {
    // The remainder lies in [0, 360), and the smaller of it and its complement is the gap:
    // 359.9995 against 0 gives 0.0005, not nearly a full turn.
    const float gap = std::fmod(std::abs(a - b), 360.0f);
    return std::min(gap, 360.0f - gap);
}

// The scene a rival moves in: the match object, a walkable floor, the player's crowd "PLAYER" with a collider on
// the player layer, and one rival crowd with its agent, its controller and one member.
class EnemyControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Static state outlives a single test's engine, so it is reset before the scene adds
        // components that use it.
        host::SharedFields::resetAll();
        engine.setFixedFrameTime(frameTime);
        engine.addModule(std::make_unique<host::NavigationModule>(engine));
        engine.addModule(std::make_unique<host::PhysicsModule>());
    }

    // Loads the scene for the stored level number and runs its first frame (the match not started).
    void load(int levelNumber = 1) {
        // Has to be stored before the scene is built, because the controller's walkPointRange
        // depends on it: 62 after loading level 1, 36 after level 2.
        engine.store().setInt(storedKeys::level, levelNumber);
        engine.scenes().add(1, [this](host::Scene& scene) { build(scene); });
        engine.loadSceneNow(1);
        engine.runFrame();
    }

    void build(host::Scene& scene) {
        scene.createObject("Match").addComponent<GameManager>();
        // Centred at y -0.5 with height 1, so the walkable top lies at y 0.
        addBox(scene, "Floor", {0.0f, -0.5f, 0.0f}, {2 * floorHalfSide, 1.0f, 2 * floorHalfSide},
               host::NavMeshSource::Kind::Ground);
        // With its default centre it covers x and z from 28.5 to 31.5, so a wander point at that
        // centre cannot be reached.
        addBox(scene, "Block", blockCentre, {3.0f, 3.0f, 3.0f}, host::NavMeshSource::Kind::Obstacle);
        host::GameObject& player = scene.createObject("PLAYER");
        player.setLayer(playerLayer);
        player.transform().setPosition(playerStart);
        player.addComponent<host::BoxCollider>();
        buildRival(scene);
    }

    static void addBox(host::Scene& scene, std::string name, Vec3 centre, Vec3 size, host::NavMeshSource::Kind kind) {
        host::GameObject& box = scene.createObject(std::move(name));
        box.transform().setPosition(centre);
        box.transform().setLocalScale(size);
        box.addComponent<host::NavMeshSource>().kind = kind;
    }

    void buildRival(host::Scene& scene) {
        host::GameObject& root = scene.createObject("Rival");
        root.transform().setPosition(rivalStart);
        host::NavAgent& agent = root.addComponent<host::NavAgent>();
        agent.speed = rivalSpeed;
        agent.acceleration = 40.0f;
        auto& controller = root.addComponent<EnemyController>();
        // Must name the same layer as the player object, otherwise the rival would never see the
        // player's collider.
        controller.whatIsPlayer = host::PhysicsLayers::mask(playerLayer);
        controller.sightRange = sightRange;
        host::GameObject& member = scene.createObject("EnemyAnimator", &root);
        member.addComponent<host::Animator>();
        member.addComponent<EnemyAnimatorHandler>();
    }

    void start() { GameManager::isGameStarted = true; }
    void runSeconds(float seconds) { engine.runFrames(static_cast<int>(seconds * framesPerSecond)); }
    // Moves the player and runs two frames, so that a physics step has seen it there.
    void putPlayerAt(Vec3 position) {
        player().transform().setPosition(position);
        engine.runFrames(2);
    }

    host::GameObject& rival() { return *engine.scene().find("Rival"); }
    host::GameObject& player() { return *engine.scene().find("PLAYER"); }
    EnemyController& controller() { return *rival().getComponent<EnemyController>(); }
    host::NavAgent& agent() { return *rival().getComponent<host::NavAgent>(); }
    host::Animator& memberAnimator() { return *rival().findChild("EnemyAnimator")->getComponent<host::Animator>(); }
    // Sets the flag along with the point: while walkPointSet is false the controller draws a new
    // point on its next frame and would overwrite this one.
    void holdWalkPoint(Vec3 point) {
        controller().walkPoint = point;
        controller().walkPointSet = true;
    }

    Vec3 playerStart = farAway;
    Vec3 rivalStart{0.0f, PlayerController::staticYPos, 0.0f};
    Vec3 blockCentre{30.0f, 1.5f, 30.0f};
    float rivalSpeed = 5.0f;
    host::Engine engine;
};

TEST_F(EnemyControllerTest, WanderPointsAreDrawnZThenXFromTheLayoutsSquareAroundTheOrigin) {
    const struct {
        int levelNumber;
        float range;
    } cases[] = {{1, 62.0f}, {2, 36.0f}, {3, 62.0f}};  // odd levels play layout 0, even ones layout 1
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.levelNumber));
        load(c.levelNumber);
        EXPECT_EQ(controller().walkPointRange, c.range);
        start();
        // Seeded only after load(), so nothing drawn during loading shifts the sequence. The
        // separate generator with the same seed then predicts the next two draws, the first being
        // z and the second x; swapping them would fail the comparison.
        engine.random().seed(7);
        host::Random expected(7);
        const float z = expected.range(-c.range, c.range);
        const float x = expected.range(-c.range, c.range);
        engine.runFrame();
        EXPECT_EQ(controller().walkPoint, (Vec3{x, PlayerController::staticYPos, z}));

        float widest = 0.0f;
        // Clearing the flag forces one new draw per frame. The 400 frames last 6.25 seconds, in
        // which a rival at speed 5 covers about 31 units at most, so it cannot come within sight
        // of the player 85 units away and stop wandering.
        for (int draw = 0; draw < 400; ++draw) {
            controller().walkPointSet = false;
            engine.runFrame();
            const Vec3 point = controller().walkPoint;
            ASSERT_LE(std::max(std::abs(point.x), std::abs(point.z)), c.range);
            widest = std::max({widest, std::abs(point.x), std::abs(point.z)});
        }
        EXPECT_GT(widest, 0.95f * c.range);  // drawn around the origin, not around the wandering crowd
    }
}

TEST_F(EnemyControllerTest, AReachedWanderPointIsReplacedAndAnUnreachableOneIsKept) {
    const struct {
        const char* name;
        Vec3 point;
        bool replaced;
    } cases[] = {
        {"open floor", {12.0f, PlayerController::staticYPos, 0.0f}, true},
        {"inside an obstacle", {blockCentre.x, PlayerController::staticYPos, blockCentre.z}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load();
        start();
        holdWalkPoint(c.point);
        bool replaced = false;
        // Twenty seconds is ample for both cases at speed 5: the open point is 12 units away
        // (about 2.4 seconds), the blocked one about 42 (about 8.5 seconds). The loop ends early
        // once the point changes.
        for (int frame = 0; frame < 20 * framesPerSecond && !replaced; ++frame) {
            engine.runFrame();
            replaced = !(controller().walkPoint == c.point);
        }
        EXPECT_EQ(replaced, c.replaced);
        if (!c.replaced) {
            EXPECT_LT(flatDistance(rival().transform().position(), c.point), 4.0f);  // got as near as it can
        }
    }
}

TEST_F(EnemyControllerTest, ChasesThePlayerInSightAndThenResumesTheSameWanderPoint) {
    const Vec3 wanderPoint{40.0f, PlayerController::staticYPos, -40.0f};
    load();
    start();
    holdWalkPoint(wanderPoint);
    runSeconds(1.0f);
    EXPECT_FALSE(controller().playerInSightRange);
    EXPECT_LT(flatDistance(agent().destination(), wanderPoint), 0.1f);

    for (int step = 0; step < 5; ++step) {  // the destination follows the moving player every frame
        // Six units to the side and up to 4 along z is at most about 7.2 units away, inside the
        // sight range of 10 even after the rival has moved for two frames.
        const Vec3 near = rival().transform().position() + Vec3{-6.0f, 0.0f, static_cast<float>(step)};
        putPlayerAt(near);
        EXPECT_TRUE(controller().playerInSightRange);
        EXPECT_LT(flatDistance(agent().destination(), near), 0.1f) << "step " << step;
    }
    // The chase must leave both the point and its flag untouched, since they are what the rival
    // returns to once the player is out of sight.
    EXPECT_EQ(controller().walkPoint, wanderPoint);
    EXPECT_TRUE(controller().walkPointSet);

    putPlayerAt(farAway);
    EXPECT_FALSE(controller().playerInSightRange);
    EXPECT_LT(flatDistance(agent().destination(), wanderPoint), 0.1f);
}

TEST_F(EnemyControllerTest, WithThePlayerGoneWhileSomethingStaysInSightTheRivalSetsNoDestinationThenWanders) {
    load();
    start();
    holdWalkPoint({40.0f, PlayerController::staticYPos, -40.0f});
    const Vec3 near = rival().transform().position() + Vec3{-6.0f, 0.0f, 0.0f};
    putPlayerAt(near);
    // Put in place before the player is destroyed, so the sight check has a collider to find
    // throughout. It shows that playerInSightRange depends on the layer and not on the player
    // object, and that the agent keeps its last destination when there is no player to follow.
    host::GameObject& leftOver = engine.scene().createObject("Left over");  // e.g. a fallen member
    leftOver.setLayer(playerLayer);
    leftOver.transform().setPosition(near);
    leftOver.addComponent<host::BoxCollider>();
    engine.scene().destroy(player());
    runSeconds(1.0f);
    EXPECT_TRUE(controller().playerInSightRange);
    EXPECT_LT(flatDistance(agent().destination(), near), 0.1f);

    engine.scene().destroy(leftOver);
    // Gives a physics step the chance to notice that the collider is gone before the flag is read.
    engine.runFrames(2);
    EXPECT_FALSE(controller().playerInSightRange);
    EXPECT_LT(flatDistance(agent().destination(), controller().walkPoint), 0.1f);
}

TEST_F(EnemyControllerTest, TheCrowdWalksFromAnAgentSpeedOf015) {
    // One speed on each side of the 0.15 threshold. With an acceleration of 40 the agent can gain
    // 0.625 per frame, so it is at full speed long before the second is over. The result has to
    // reach both the controller's flag and the member's animator.
    for (const auto& [speed, walking] : {std::pair{0.14f, false}, std::pair{0.16f, true}}) {
        SCOPED_TRACE("speed " + std::to_string(speed));
        rivalSpeed = speed;
        load();
        start();
        holdWalkPoint({0.0f, PlayerController::staticYPos, 30.0f});
        runSeconds(1.0f);
        EXPECT_EQ(controller().isEnemyWalking, walking);
        EXPECT_EQ(memberAnimator().getBool("isWalking"), walking);
    }
}

TEST_F(EnemyControllerTest, BeforeTheStartTheCrowdStaysPutButIsPinnedToTheGroundAtEveryPhysicsStep) {
    rivalStart = {5.0f, 3.0f, -5.0f};
    playerStart = {8.0f, 0.0f, -5.0f};  // in sight
    load();
    holdWalkPoint({40.0f, PlayerController::staticYPos, 40.0f});
    // load() has already run a frame, so the crowd is lifted to y 3 again to give the next physics
    // step something to pin.
    rival().transform().setPosition(rivalStart);
    engine.runFrames(2);  // at least one physics step; the frame updates leave the crowd alone before the start
    EXPECT_EQ(rival().transform().position(), (Vec3{rivalStart.x, PlayerController::staticYPos, rivalStart.z}));
    runSeconds(2.0f);
    EXPECT_EQ(flatDistance(rival().transform().position(), rivalStart), 0.0f);
    EXPECT_FALSE(agent().hasPath());
    // The player stands only 3 units away, so a false flag here means that no sight check runs
    // before the start.
    EXPECT_FALSE(controller().playerInSightRange);
    EXPECT_FALSE(controller().isEnemyWalking);
}

TEST_F(EnemyControllerTest, LookAtTurnsTheCrowdAboutTheVerticalOnly) {
    load();
    const struct {
        Vec3 target;
        float yaw;
    } cases[] = {{{10.0f, 5.0f, 0.0f}, 90.0f}, {{0.0f, -3.0f, -10.0f}, 180.0f}, {{-4.0f, 20.0f, 4.0f}, 315.0f}};
    host::GameObject& target = engine.scene().createObject("Target");
    for (const auto& c : cases) {
        // Offsets are relative to the rival, and yaw is measured from +z towards +x: (10, 0) gives
        // 90, (0, -10) gives 180 and (-4, 4) gives 315. The differing heights would show up as
        // pitch if LookAt did not ignore them.
        target.transform().setPosition(rival().transform().position() + c.target);
        controller().LookAt(target);
        const Vec3 angles = rival().transform().eulerAngles();
        EXPECT_LT(angleGap(angles.x, 0.0f), 1e-3f);
        EXPECT_LT(angleGap(angles.y, c.yaw), 1e-3f);
        EXPECT_LT(angleGap(angles.z, 0.0f), 1e-3f);
    }
    const Quat facing = rival().transform().rotation();
    // Taken while the object still exists, so that LookAt can be handed a reference whose target
    // has since been destroyed. The rotation must then stay exactly as it was.
    const host::Ref<host::GameObject> removed = target;
    engine.scene().destroy(target);
    engine.runFrame();
    controller().LookAt(removed);
    EXPECT_EQ(rival().transform().rotation(), facing);
}

}  // namespace
