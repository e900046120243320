/*
 * Runs navigation agents in small scenes, frame by frame, and checks where they walk and when
 * their objects move. Most scenes hold a floor and a wall; a test sets a destination, runs frames
 * and then compares positions, velocity, remaining distance and crowd size. Helper components
 * stand in for game code that interferes with an agent, by pinning its height or setting its
 * destination at every update. The tests cover joining and leaving the crowd, speed changes,
 * objects moved from outside, warping, and targets that move.
 */
#include "NavAgentTestScene.h"
#include "host/base/DevLogCapture.h"

#include <gtest/gtest.h>

#include <functional>

using host::GameObject;
using host::NavAgent;
using host::Scene;
using namespace navtest;

namespace {

// Pins its object's height every update and physics step, as the game does with its crowds.
class HeightPinner : public host::ComponentOf<HeightPinner> {
public:
    float height = 2.5f;
    // Overwrites the height alone and keeps x and z, so the agent's walk across the floor is left
    // as it was.
    void pin() {
        const Vec3 p = transform().position();
        transform().setPosition({p.x, height, p.z});
    }
    void OnUpdate() override { pin(); }
    void OnPhysicsStep() override { pin(); }
};

// Sends its agent to `target` at every update, as the game's rivals do, and notes the velocity it reads there.
class Chaser : public host::ComponentOf<Chaser> {
public:
    Vec3 target;
    Vec3 velocityAtUpdate;
    void OnUpdate() override {
        NavAgent& agent = *gameObject().getComponent<NavAgent>();
        // Read before the new destination is set, so it is the velocity left by the previous
        // frame's step. The agent is used without a null check, so the object needs a NavAgent.
        velocityAtUpdate = agent.velocity();
        agent.setDestination(target);
    }
};

}  // namespace

// The recorder notes the object's position at its update and at its late update. Comparing the two
// within a frame, and with the frame before, shows at which point of the frame the agent moves its
// object.
TEST(NavAgent, WalksRoundTheWallMovingItsObjectAfterTheUpdatesAndBeforeTheLateUpdates) {
    NavScene nav;
    nav.load([](Scene& scene) {
        addFloorAndWall(scene);
        agentObject(scene, "agent", {start.x, 0.25f, start.z}).gameObject().addComponent<PositionRecorder>();
    });
    NavAgent& agent = nav.agentNamed("agent");
    const PositionRecorder& recorder = *agent.gameObject().getComponent<PositionRecorder>();
    ASSERT_TRUE(agent.isOnNavMesh());
    ASSERT_TRUE(agent.setDestination({goal.x, 2.0f, goal.z}));
    EXPECT_LT(flatDistance(agent.destination(), goal), 0.01f);
    EXPECT_NEAR(agent.destination().y, 0.0f, 0.3f);  // projected onto the floor

    Vec3 previous = agent.transform().position();
    int frames = 0;
    // The limit of 30 * 64 = 1920 frames ends the loop if the agent does not arrive; the check
    // after the loop then fails.
    for (; frames < 30 * 64 && agent.hasPath(); ++frames) {
        nav.engine.runFrame();
        if (frames == 0) {
            // The straight line is blocked by the wall, so the planned way must be clearly longer
            // than it.
            EXPECT_GT(agent.remainingDistance(), distance(start, goal) + 1.0f);  // the way round
        }
        // Nothing may have moved the object since the last late update, so the step has to fall
        // between update and late update.
        ASSERT_EQ(recorder.atUpdate, previous) << "frame " << frames;
        ASSERT_GT(flatDistance(recorder.atLateUpdate, recorder.atUpdate), 0.0f) << "frame " << frames;
        ASSERT_GT(footprintDistance(recorder.atLateUpdate, wallBox), 0.9f) << "frame " << frames;  // clearance
        ASSERT_EQ(recorder.atLateUpdate.y, 0.25f);  // the object keeps its own height
        previous = recorder.atLateUpdate;
    }
    EXPECT_FALSE(agent.hasPath());
    EXPECT_LT(flatDistance(agent.transform().position(), goal), 0.1f);
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_EQ(agent.velocity(), Vec3::zero());
        nav.engine.runFrame();
    }
    // Compared exactly: an agent that has arrived must not drift, not even by rounding.
    EXPECT_EQ(agent.transform().position(), previous);
}

TEST(NavAgent, LeavesTheCrowdWhenRemovedOrDisabledAndJoinsAgainWhenEnabled) {
    // Each case takes the agent out in one way and, where that can be undone, puts it back. The
    // first two destroy something, so they have no restore function and leave the loop body early.
    const struct {
        const char* name;
        std::function<void(NavAgent&)> remove;
        std::function<void(NavAgent&)> restore;  // empty when the agent is gone for good
    } cases[] = {
        {"object destroyed", [](NavAgent& a) { a.scene().destroy(a.gameObject()); }, {}},
        {"agent destroyed", [](NavAgent& a) { a.scene().destroy(a); }, {}},
        {"object deactivated", [](NavAgent& a) { a.gameObject().setActive(false); },
         [](NavAgent& a) { a.gameObject().setActive(true); }},
        {"agent disabled", [](NavAgent& a) { a.setEnabled(false); }, [](NavAgent& a) { a.setEnabled(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NavScene nav;
        nav.load([](Scene& scene) {
            addFloorAndWall(scene);
            agentObject(scene, "leaving", start);
            agentObject(scene, "staying", {5.0f, 0.0f, -10.0f});
        });
        NavAgent& leaving = nav.agentNamed("leaving");
        NavAgent& staying = nav.agentNamed("staying");
        // Taken before the removal, because `leaving` must not be used once its agent is
        // destroyed. The Ref tests false when the object itself is gone.
        const host::Ref<GameObject> leavingObject = leaving.gameObject();
        ASSERT_TRUE(leaving.setDestination(goal));
        ASSERT_TRUE(staying.setDestination({5.0f, 0.0f, 10.0f}));
        nav.engine.runFrames(60);

        c.remove(leaving);
        nav.engine.runFrame();
        EXPECT_EQ(nav.crowdSize(), 1);
        // The zero stands in for a destroyed object and is not compared with anything in that
        // case.
        const Vec3 leftAt = leavingObject ? leavingObject->transform().position() : Vec3::zero();
        // Shows that the remaining agent still arrives, and gives the frames in which a removed
        // agent would move if the crowd still drove it.
        nav.walk(staying);
        EXPECT_LT(flatDistance(staying.transform().position(), {5.0f, 0.0f, 10.0f}), 0.1f);
        if (!c.restore) {
            // In the first case the object is gone and the test stops at the Ref; in the second
            // the object lives on without its agent.
            EXPECT_FALSE(leavingObject && leavingObject->getComponent<NavAgent>());
            if (leavingObject) {
                EXPECT_EQ(leavingObject->transform().position(), leftAt);  // no longer moved
            }
            continue;
        }
        EXPECT_EQ(leaving.transform().position(), leftAt);
        c.restore(leaving);
        // No frame runs between restoring and these checks, so the agent must be back in the crowd
        // at once. Its old path is not taken up again, so it stays where it was left.
        EXPECT_EQ(nav.crowdSize(), 2);
        EXPECT_TRUE(leaving.isOnNavMesh());
        EXPECT_FALSE(leaving.hasPath());
        nav.engine.runFrame();
        EXPECT_LT(flatDistance(leaving.transform().position(), leftAt), 0.01f);
    }
}

TEST(NavAgent, ACopyOfAnAgentTemplateJoinsTheCrowdAtOnce) {
    NavScene nav;
    host::Ref<GameObject> rival;
    nav.load([&rival](Scene& scene) {
        addFloorAndWall(scene);
        GameObject& templates = scene.createObject("templates");
        // The rival is created below this inactive parent and is therefore inactive itself, which
        // keeps it out of the crowd.
        templates.setActive(false);
        rival = agentObject(scene, "rival", Vec3::zero(), &templates).gameObject();
    });
    nav.engine.runFrame();
    EXPECT_EQ(nav.crowdSize(), 0);

    // The copy is not placed below the inactive parent, so it is active at once and must count in
    // the crowd before a frame has run.
    GameObject& copy = nav.scene().instantiate(*rival, {5.0f, 0.0f, -10.0f}, Quat::identity());
    NavAgent& agent = *copy.getComponent<NavAgent>();
    EXPECT_EQ(nav.crowdSize(), 1);
    EXPECT_TRUE(agent.isOnNavMesh());
    ASSERT_TRUE(agent.setDestination({5.0f, 0.0f, 10.0f}));
    nav.walk(agent);
    EXPECT_LT(flatDistance(copy.transform().position(), {5.0f, 0.0f, 10.0f}), 0.1f);
}

TEST(NavAgent, SpeedChangedAtRuntimeTakesEffect) {
    NavScene nav;
    nav.load([](Scene& scene) {
        addFloorAndWall(scene);
        agentObject(scene, "agent", start);
    });
    NavAgent& agent = nav.agentNamed("agent");
    ASSERT_TRUE(agent.setDestination(goal));
    nav.engine.runFrames(60);
    // The agent has to be clearly faster than the new limit of 1.5 first, or the checks below
    // would prove nothing.
    EXPECT_GT(agent.velocity().length(), 4.0f);

    agent.speed = 1.5f;
    Vec3 previous = agent.transform().position();
    for (int frame = 0; frame < 60; ++frame) {
        nav.engine.runFrame();
        // The limit holds from the first frame after the change; the agent may not slow down
        // gradually.
        EXPECT_LE(agent.velocity().length(), agent.speed + 1e-3f) << "frame " << frame;
        // Checks the object's real step too, because the reported velocity alone could be right
        // while the object moves further.
        EXPECT_LE(flatDistance(agent.transform().position(), previous), agent.speed * frameTime + 1e-4f);
        previous = agent.transform().position();
    }
}

TEST(NavAgent, ObjectMovedByTheGameTakesItsAgentAlongOrOffTheMesh) {
    NavScene nav;
    nav.load([](Scene& scene) {
        addFloorAndWall(scene);
        agentObject(scene, "agent", start);
    });
    NavAgent& agent = nav.agentNamed("agent");
    ASSERT_TRUE(agent.setDestination(goal));
    nav.engine.runFrames(30);

    const Vec3 elsewhere{12.0f, 0.0f, 5.0f};
    // Moves the object directly, without telling the agent. The agent must take up the new place
    // and keep its path, and not pull the object back.
    agent.transform().setPosition(elsewhere);
    nav.engine.runFrame();
    EXPECT_LT(flatDistance(agent.transform().position(), elsewhere), 0.1f);  // moved on from there
    EXPECT_TRUE(agent.hasPath());

    const Vec3 offTheMesh{60.0f, 0.0f, 0.0f};
    // Capturing starts before the object leaves the mesh. Ten frames off the mesh and one refused
    // destination must together give a single line.
    host::DevLogCapture log(nav.engine.devLog());
    agent.transform().setPosition(offTheMesh);
    nav.engine.runFrames(10);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_EQ(agent.transform().position(), offTheMesh);  // left where the game put it
    EXPECT_EQ(agent.velocity(), Vec3::zero());
    EXPECT_FALSE(agent.setDestination(goal));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("off the navigation mesh"));

    agent.transform().setPosition(elsewhere);
    // One frame back on the mesh is enough for the agent to be placed again.
    nav.engine.runFrame();
    EXPECT_TRUE(agent.isOnNavMesh());
    ASSERT_TRUE(agent.setDestination(goal));
    nav.walk(agent);
    EXPECT_LT(flatDistance(agent.transform().position(), goal), 0.1f);
}

TEST(NavAgent, WarpPutsTheAgentAndItsObjectThereAtRestKeepingTheDestination) {
    NavScene nav;
    nav.load([](Scene& scene) {
        addFloorAndWall(scene);
        agentObject(scene, "agent", start);
    });
    NavAgent& agent = nav.agentNamed("agent");
    ASSERT_TRUE(agent.setDestination(goal));
    nav.engine.runFrames(30);

    const Vec3 elsewhere{12.0f, 0.5f, 5.0f};
    // Unlike setting the position, a warp takes effect within the call, so the checks follow
    // without a frame in between. The height of 0.5 is kept for the object as given.
    ASSERT_TRUE(agent.warp(elsewhere));
    EXPECT_LT(distance(agent.transform().position(), elsewhere), 0.01f);
    EXPECT_EQ(agent.velocity(), Vec3::zero());
    EXPECT_TRUE(agent.hasPath());
    // A warp to a place off the mesh is refused and must leave the agent and its object where they
    // are.
    EXPECT_FALSE(agent.warp({60.0f, 0.0f, 0.0f}));
    EXPECT_LT(distance(agent.transform().position(), elsewhere), 0.01f);

    // No destination is set after the warp; the agent walks on to the one it had.
    nav.walk(agent);
    EXPECT_LT(flatDistance(agent.transform().position(), goal), 0.1f);
    EXPECT_EQ(agent.transform().position().y, elsewhere.y);
}

TEST(NavAgent, HeightPinnedByTheGameNeitherStopsNorSlowsTheAgent) {
    // Frames until arrival, with or without the pinner.
    const auto framesToArrive = [](bool pinned) {
        NavScene nav;
        nav.load([pinned](Scene& scene) {
            addFloorAndWall(scene);
            NavAgent& agent = agentObject(scene, "agent", start);
            if (pinned) agent.gameObject().addComponent<HeightPinner>();
        });
        NavAgent& agent = nav.agentNamed("agent");
        EXPECT_TRUE(agent.setDestination(goal));
        int frames = 0;
        for (; frames < 30 * 64 && agent.hasPath(); ++frames) nav.engine.runFrame();
        EXPECT_LT(flatDistance(agent.transform().position(), goal), 0.1f);
        EXPECT_EQ(agent.transform().position().y, pinned ? 2.5f : 0.0f);
        return frames;
    };
    // A change of height alone must not be taken for the game moving the object elsewhere, which
    // could cost the agent its path or its speed. Equal frame counts show that pinning makes no
    // difference to the walk.
    EXPECT_EQ(framesToArrive(true), framesToArrive(false));
}

TEST(NavAgent, DestinationSetAtEveryUpdateIsReachedAndTheAgentThenReadsAtRest) {
    // Tried with arrival right at the target and with a stop 1.5 short of it, since the agent
    // comes to rest differently in the two cases.
    for (const float stoppingDistance : {0.0f, 1.5f}) {
        SCOPED_TRACE(stoppingDistance);
        NavScene nav;
        nav.load([stoppingDistance](Scene& scene) {
            addFloorAndWall(scene);
            NavAgent& agent = agentObject(scene, "agent", start);
            agent.stoppingDistance = stoppingDistance;
            agent.gameObject().addComponent<Chaser>().target = goal;
        });
        NavAgent& agent = nav.agentNamed("agent");
        const Chaser& chaser = *agent.gameObject().getComponent<Chaser>();
        // The destination is first set in the chaser's update, so one frame has to run before the
        // agent has a path to walk.
        nav.engine.runFrame();
        nav.walk(agent);
        EXPECT_LE(flatDistance(agent.transform().position(), goal), stoppingDistance + 0.05f);
        const Vec3 stoppedAt = agent.transform().position();
        for (int frame = 0; frame < 30; ++frame) {
            nav.engine.runFrame();
            // The chaser goes on setting the same destination after arrival; this must not start
            // the agent again, not even for a frame.
            EXPECT_EQ(chaser.velocityAtUpdate, Vec3::zero()) << "frame " << frame;
        }
        EXPECT_LT(flatDistance(agent.transform().position(), stoppedAt), 0.01f);
    }
}

// The target creeps on by less than a millimetre a frame while a slow agent walks to it: the agent walks to where
// the target is now, not to where it was first, and destination() says where it walks to.
TEST(NavAgent, PathToATargetThatMovesOnIsPlannedAgainOnceItHasMovedAway) {
    NavScene nav;
    nav.load([](Scene& scene) {
        // There is no wall here, so the way is a straight line and the remaining distance can be
        // compared with the flat distance.
        addFloor(scene);
        NavAgent& slow = agentObject(scene, "agent", start);
        slow.speed = 0.5f;
        slow.gameObject().addComponent<Chaser>().target = {-8.0f, 0.0f, 5.0f};
    });
    NavAgent& agent = nav.agentNamed("agent");
    Chaser& chaser = *agent.gameObject().getComponent<Chaser>();
    for (int frame = 0; frame < 2400; ++frame) {
        nav.engine.runFrame();
        if (agent.hasPath()) {
            const float toTarget = flatDistance(agent.transform().position(), chaser.target);
            // The wider tolerance lets the planned destination lag a little behind the moving
            // target. The narrower one below ties the remaining distance to destination(),
            // whatever the lag.
            ASSERT_NEAR(agent.remainingDistance(), toTarget, 0.7f) << "frame " << frame;
            ASSERT_NEAR(agent.remainingDistance(), flatDistance(agent.transform().position(), agent.destination()),
                        0.2f)
                << "frame " << frame;
        }
        // One step is tiny, but 2400 of them add up to 2.16, taking x from -8 to about -5.84.
        // Comparing a new target just with the one set in the frame before would miss this, so the
        // distance has to be allowed to add up.
        chaser.target.x += 0.0009f;
    }
    // The target now stands still, which gives the slow agent time to arrive; it must end at the
    // final place and not at an earlier one.
    nav.engine.runFrames(900);
    EXPECT_LT(flatDistance(agent.transform().position(), chaser.target), 0.1f);
}
