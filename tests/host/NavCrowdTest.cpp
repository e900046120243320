/*
 * Walks agents across a freshly built mesh in steps of a sixtieth of a second and checks where
 * they go, how fast, and when they are refused. A typical test builds a mesh from the arena floor
 * and one box, hands it to a crowd, adds agents, gives them destinations and then updates the
 * crowd until the paths are gone or the time is up. Agents are named by id, and an id that tests
 * false means the crowd refused the agent and left the reason in its error text.
 */
#include "NavTestArena.h"
#include "host/base/DevLogCapture.h"
#include "host/navigation/mesh/NavCrowd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using host::NavAgentId;
using host::NavAgentParams;
using host::NavCrowd;
using host::NavMesh;

namespace {

// Frame counts below are in these steps: 30 frames are half a second, 240 are 4 s and 20 * 60 are
// 20 s.
constexpr float frameTime = 1.0f / 60.0f;
constexpr Vec3 start{0.0f, 0.0f, -10.0f};
constexpr Vec3 goal{0.0f, 0.0f, 10.0f};

// The build is checked with EXPECT because ASSERT returns without a value and cannot be used in a
// function that returns a mesh.
NavMesh builtMesh(const navtest::Box& obstacle = navtest::wallBox) {
    NavMesh mesh;
    EXPECT_TRUE(mesh.build(navtest::floorWith(obstacle))) << mesh.error();
    return mesh;
}

// Parameters not set here, the radius among them, keep their defaults. At acceleration 20,
// reaching speed 5 takes a quarter of a second.
NavAgentParams walker(float stoppingDistance = 0.0f) {
    NavAgentParams params;
    params.speed = 5.0f;
    params.acceleration = 20.0f;
    params.stoppingDistance = stoppingDistance;
    return params;
}

// Updates until the agent has no path any more, or `seconds` ran out; returns the positions after each update.
std::vector<Vec3> walk(NavCrowd& crowd, NavAgentId agent, float seconds) {
    std::vector<Vec3> positions;
    // The path is tested before each update, so an agent without one gives an empty list and the
    // crowd is not advanced.
    for (float t = 0.0f; t < seconds && crowd.hasPath(agent); t += frameTime) {
        crowd.update(frameTime);
        positions.push_back(crowd.position(agent));
    }
    return positions;
}

}  // namespace

TEST(NavCrowd, AgentWalksRoundTheObstacleAndStopsWithinItsStoppingDistance) {
    // The last wall is only 0.3 high. It must be walked round like the others, although an agent
    // could climb that much.
    const struct {
        const char* name;
        navtest::Box obstacle;
    } cases[] = {
        {"tall wall", navtest::wallBox},
        {"rotated wall", {{0.0f, 1.5f, 0.0f}, Quat::fromAxisAngle(Vec3::up(), 30.0f), {8.0f, 1.5f, 0.5f}}},
        {"wall lower than the climb height", {{0.0f, 0.15f, 0.0f}, Quat::identity(), {8.0f, 0.15f, 0.5f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NavCrowd crowd(builtMesh(c.obstacle));
        const float stoppingDistance = 1.5f;
        const NavAgentId agent = crowd.addAgent(start, walker(stoppingDistance));
        ASSERT_TRUE(crowd.setDestination(agent, goal));
        EXPECT_TRUE(crowd.hasPath(agent));
        crowd.update(frameTime);
        // For the unrotated walls the way leads round a corner 9 to the side (half length 8 plus
        // radius 1), which makes about 27.8 against 20 in a straight line.
        EXPECT_GT(crowd.remainingDistance(agent), distance(start, goal) + 1.0f);  // the way round is longer

        const std::vector<Vec3> positions = walk(crowd, agent, 30.0f);
        for (const Vec3 p : positions) {
            // The margin is the agent radius of 1 less a tolerance of 0.1. ASSERT ends the whole
            // test at the first bad position, so the remaining cases do not run either.
            ASSERT_FALSE(navtest::overFootprint(p, c.obstacle, 0.9f)) << p.x << ", " << p.z;
        }
        EXPECT_FALSE(crowd.hasPath(agent));
        // With a stopping distance of 1.5 the agent has to end more than 1.0 and at most 1.51 from
        // the goal.
        const float left = navtest::flatDistance(crowd.position(agent), goal);
        EXPECT_LE(left, stoppingDistance + 0.01f);
        EXPECT_GT(left, stoppingDistance - 0.5f);  // it stopped there and did not walk on
        // Without a path the remaining distance is exactly 0, not the stretch of about 1.5 that
        // still separates the agent from the goal.
        EXPECT_EQ(crowd.remainingDistance(agent), 0.0f);
        for (int frame = 0; frame < 30; ++frame) {
            // The velocity is read before the update, so the first round checks the very frame in
            // which the path ended.
            EXPECT_EQ(crowd.velocity(agent), Vec3::zero());
            crowd.update(frameTime);
        }
    }
}

// With a stopping distance of 0 the path must still end by itself, rather than leave the agent
// circling or creeping near the goal until the time runs out.
TEST(NavCrowd, AgentWithoutStoppingDistanceReachesTheDestinationPoint) {
    NavCrowd crowd(builtMesh());
    const NavAgentId agent = crowd.addAgent(start, walker());
    ASSERT_TRUE(crowd.setDestination(agent, goal));
    walk(crowd, agent, 30.0f);
    EXPECT_FALSE(crowd.hasPath(agent));
    EXPECT_LT(navtest::flatDistance(crowd.position(agent), goal), 0.1f);
    EXPECT_EQ(crowd.velocity(agent), Vec3::zero());
}

TEST(NavCrowd, SpeedNeverExceedsTheMaxSpeedAlsoAfterLoweringIt) {
    NavCrowd crowd(builtMesh());
    NavAgentParams params = walker();
    // Full speed takes 0.05 s, or 3 frames, so the agent is at its maximum long before the limit
    // drops at frame 60. It covers at most 5 + 3 * 2 = 11 units in the 240 frames and is still on
    // its way when they end.
    params.acceleration = 100.0f;
    const NavAgentId agent = crowd.addAgent(start, params);
    ASSERT_TRUE(crowd.setDestination(agent, goal));
    Vec3 previous = crowd.position(agent);
    for (int frame = 0; frame < 240; ++frame) {
        if (frame == 60) {
            params.speed = 2.0f;
            crowd.setParams(agent, params);
            // No update has run since setParams, so the new limit must already hold for the
            // current velocity.
            EXPECT_LE(crowd.velocity(agent).length(), params.speed + 1e-4f);
        }
        crowd.update(frameTime);
        EXPECT_LE(crowd.velocity(agent).length(), params.speed + 1e-4f) << "frame " << frame;
        // Checks the real movement too, since a jump in position need not show in the velocity.
        // The bound is about 0.083 per frame at speed 5 and 0.033 at speed 2.
        EXPECT_LE(distance(crowd.position(agent), previous), params.speed * frameTime + 1e-4f) << "frame " << frame;
        previous = crowd.position(agent);
    }
}

// They start out of each other's collision range, in the open, and must give way once they come within it.
TEST(NavCrowd, AgentsWalkingHeadOnGiveWayAndPassWithoutTouching) {
    // The box stands in a far corner, so only the other agent is in the way along x = 5.
    NavCrowd crowd(builtMesh({{-18.0f, 0.5f, -18.0f}, Quat::identity(), {1.0f, 0.5f, 1.0f}}));
    const Vec3 south{5.0f, 0.0f, -10.0f};
    const Vec3 north{5.0f, 0.0f, 10.0f};
    const NavAgentId up = crowd.addAgent(south, walker());
    const NavAgentId down = crowd.addAgent(north, walker());
    ASSERT_TRUE(crowd.setDestination(up, north) && crowd.setDestination(down, south));
    float closest = distance(south, north);
    // Ends when both agents have arrived. The 20 s limit is generous for 20 units at speed 5,
    // leaving time to give way.
    for (int frame = 0; frame < 20 * 60 && (crowd.hasPath(up) || crowd.hasPath(down)); ++frame) {
        crowd.update(frameTime);
        closest = std::min(closest, navtest::flatDistance(crowd.position(up), crowd.position(down)));
    }
    EXPECT_LT(navtest::flatDistance(crowd.position(up), north), 0.1f);
    EXPECT_LT(navtest::flatDistance(crowd.position(down), south), 0.1f);
    EXPECT_GT(closest, 2.0f * walker().radius - 0.1f);
}

TEST(NavCrowd, DestinationIsProjectedOntoTheMeshOrRefusedWhenNoMeshIsNear) {
    NavCrowd crowd(builtMesh());
    const NavAgentId agent = crowd.addAgent(start, walker());
    ASSERT_TRUE(crowd.setDestination(agent, {3.0f, 2.0f, 0.0f}));  // inside the wall, above the floor
    walk(crowd, agent, 30.0f);
    // The destination at z = 0 is equally far from both faces of the wall; the agent is expected
    // on the side it started from.
    EXPECT_NEAR(crowd.position(agent).z, -1.5f, 0.1f);  // the wall's near face, one agent radius away
    EXPECT_NEAR(crowd.position(agent).y, 0.0f, 0.3f);

    // The first walk has used up its path, so a new one is needed for the refused destination to
    // leave in place.
    ASSERT_TRUE(crowd.setDestination(agent, goal));
    EXPECT_FALSE(crowd.setDestination(agent, {60.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(crowd.hasPath(agent));  // the refused destination left the earlier one in place
}

TEST(NavCrowd, TwoBuildsOfTheSameGeometryGiveTheSameAgentPaths) {
    const auto run = [] {
        NavCrowd crowd(builtMesh());
        std::vector<NavAgentId> agents;
        // The outer agents swap sides, from x = -4 to 4 and back, so giving way to each other is
        // part of what must repeat exactly.
        for (const float x : {-4.0f, 0.0f, 4.0f}) {
            agents.push_back(crowd.addAgent({x, 0.0f, -10.0f}, walker()));
            crowd.setDestination(agents.back(), {-x, 0.0f, 10.0f});
        }
        std::vector<Vec3> positions;
        for (int frame = 0; frame < 600; ++frame) {
            crowd.update(frameTime);
            for (const NavAgentId agent : agents) positions.push_back(crowd.position(agent));
        }
        return positions;
    };
    const std::vector<Vec3> first = run();
    EXPECT_EQ(first, run());
    EXPECT_NE(first.front(), first.back());
}

TEST(NavCrowd, FullCrowdAndStartsOffTheMeshAreRefusedWithTheReason) {
    // The limit of 2 is fixed, so a third agent is refused instead of making the crowd grow.
    NavCrowd crowd(builtMesh(), 2);
    const NavAgentId first = crowd.addAgent(start, walker());
    const NavAgentId second = crowd.addAgent(goal, walker());
    ASSERT_TRUE(first && second);

    EXPECT_FALSE(crowd.addAgent({5.0f, 0.0f, 5.0f}, walker()));
    EXPECT_NE(crowd.error().find("full"), std::string::npos) << crowd.error();

    // Frees a slot first, so that the next refusal can only be about the place, which lies 40 past
    // the floor's edge at x = 20.
    crowd.removeAgent(first);
    EXPECT_FALSE(crowd.contains(first));
    EXPECT_FALSE(crowd.addAgent({60.0f, 0.0f, 0.0f}, walker()));
    EXPECT_NE(crowd.error().find("no navigation mesh"), std::string::npos) << crowd.error();

    const NavAgentId third = crowd.addAgent({5.0f, 0.0f, 5.0f}, walker());
    ASSERT_TRUE(third);
    // The removed agent's slot is the only free one, and the refused agent in between must not
    // have used it up.
    EXPECT_EQ(third.index, first.index);
    EXPECT_FALSE(crowd.contains(first));  // a stale id does not name the slot's new agent
    EXPECT_TRUE(crowd.contains(third));
    EXPECT_EQ(crowd.agentCount(), 2);
}

TEST(NavCrowd, WarpMovesTheAgentAtRestAndKeepsItsDestination) {
    NavCrowd crowd(builtMesh());
    const NavAgentId agent = crowd.addAgent(start, walker());
    ASSERT_TRUE(crowd.setDestination(agent, goal));
    // Half a second of walking gives the agent a velocity, without which the check for rest after
    // the warp would prove nothing.
    for (int frame = 0; frame < 30; ++frame) crowd.update(frameTime);

    const Vec3 elsewhere{12.0f, 0.0f, 5.0f};
    ASSERT_TRUE(crowd.warp(agent, elsewhere));
    EXPECT_LT(navtest::flatDistance(crowd.position(agent), elsewhere), 0.1f);
    EXPECT_EQ(crowd.velocity(agent), Vec3::zero());
    EXPECT_FALSE(crowd.warp(agent, {60.0f, 0.0f, 0.0f}));
    EXPECT_LT(navtest::flatDistance(crowd.position(agent), elsewhere), 0.1f);

    // No destination is set again: the agent has to find its way from the new place to the old
    // goal.
    walk(crowd, agent, 30.0f);
    EXPECT_LT(navtest::flatDistance(crowd.position(agent), goal), 0.1f);
}

// The crowd starts with room for fewer agents than these and grows while they walk. Small agents with goals out
// of each other's collision range, so that each can stand at its own.
TEST(NavCrowd, CrowdThatGrowsKeepsItsAgentsWalkingFromWhereTheyAre) {
    NavCrowd crowd(builtMesh({{-18.0f, 0.5f, -18.0f}, Quat::identity(), {1.0f, 0.5f, 1.0f}}));
    NavAgentParams small = walker();
    small.radius = 0.3f;
    std::vector<NavAgentId> agents;
    std::vector<Vec3> goals;
    // Appends to both lists together, so one index names an agent and its goal. Agent 0 stands at
    // x = -16 and agent 16 at x = 16. Goals alternate between two rows, which puts neighbours
    // about 6.3 apart and goals in the same row 4 apart.
    const auto addWalker = [&] {
        const int i = static_cast<int>(agents.size());
        const float x = -16.0f + 2.0f * static_cast<float>(i);
        agents.push_back(crowd.addAgent({x, 0.0f, -10.0f}, small));
        goals.push_back({x, 0.0f, i % 2 == 0 ? 10.0f : 16.0f});
        // A failure here leaves only the lambda; the test itself goes on.
        ASSERT_TRUE(agents.back() && crowd.setDestination(agents.back(), goals.back()));
    };
    for (int i = 0; i < 16; ++i) addWalker();
    for (int frame = 0; frame < 30; ++frame) crowd.update(frameTime);
    std::vector<Vec3> positions;
    std::vector<Vec3> velocities;
    for (const NavAgentId agent : agents) {
        positions.push_back(crowd.position(agent));
        velocities.push_back(crowd.velocity(agent));
    }

    // The seventeenth agent joins with no update in between, so the others must keep exactly the
    // same positions and velocities.
    addWalker();
    // Runs over the 16 noted positions, which leaves out the newcomer.
    for (std::size_t i = 0; i < positions.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(crowd.position(agents[i]), positions[i]);
        EXPECT_EQ(crowd.velocity(agents[i]), velocities[i]);
        EXPECT_TRUE(crowd.hasPath(agents[i]));
    }
    for (int frame = 0; frame < 20 * 60; ++frame) crowd.update(frameTime);
    for (std::size_t i = 0; i < agents.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(crowd.hasPath(agents[i]));
        EXPECT_LT(navtest::flatDistance(crowd.position(agents[i]), goals[i]), 0.1f);
    }
    EXPECT_EQ(crowd.agentCount(), 17);
}
