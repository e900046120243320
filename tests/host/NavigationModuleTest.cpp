/*
 * Checks navigation at scene level: how source objects turn into boxes, which sources enter the
 * mesh, and what agents do when a scene has none. Scenes are loaded through NavScene, whose
 * builder callback creates the objects before the mesh is built from them. Agents then move as the
 * engine runs frames.
 */
#include "NavAgentTestScene.h"
#include "host/base/DevLogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using host::GameObject;
using host::NavAgent;
using host::NavMeshSource;
using host::Scene;
using namespace navtest;

TEST(NavigationModule, SourceBoxIsTheUnitCubeOfItsObjectsWorldPose) {
    host::Engine engine;
    GameObject& layout = engine.scene().createObject("layout");
    layout.transform().setPosition({10.0f, 0.0f, 0.0f});
    layout.transform().setRotation(Quat::fromAxisAngle(Vec3::up(), 90.0f));
    layout.transform().setLocalScale({2.0f, 1.0f, 1.0f});
    GameObject& wall = engine.scene().createObject("wall", &layout);
    wall.transform().setLocalPosition({1.0f, 1.5f, 0.0f});
    wall.transform().setLocalScale({-4.0f, 3.0f, 1.0f});
    const host::NavMeshGeometry::Box box = wall.addComponent<NavMeshSource>().worldBox();

    // The wall's local (1, 1.5, 0) is stretched by the layout to (2, 1.5, 0), turned 90 degrees
    // about y to (0, 1.5, -2) and moved by 10 along x.
    EXPECT_LT(distance(box.center, {10.0f, 1.5f, -2.0f}), 1e-4f);
    EXPECT_LT(Quat::angleBetween(box.rotation, layout.transform().rotation()), 1e-3f);
    // Along x the scales give -4 * 2 = -8; half of that without its sign is 4, so a mirrored
    // object still has a positive size.
    EXPECT_EQ(box.halfExtents, Vec3(4.0f, 1.5f, 0.5f));
}

TEST(NavigationModule, SceneMeshIsBuiltFromTheActiveAndEnabledSourcesOnly) {
    enum class WallIs { Active, UnderAnInactiveLayout, Inactive, Disabled, DeactivatedBeforeARebuild };
    const struct {
        const char* name;
        WallIs wall;
    } cases[] = {
        {"active wall", WallIs::Active},
        {"wall of an inactive layout", WallIs::UnderAnInactiveLayout},
        {"inactive wall", WallIs::Inactive},
        {"disabled wall source", WallIs::Disabled},
        {"wall deactivated before a rebuild", WallIs::DeactivatedBeforeARebuild},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NavScene nav;
        nav.load([&c](Scene& scene) {
            GameObject& activeLayout = scene.createObject("layout 0");
            GameObject& inactiveLayout = scene.createObject("layout 1");
            inactiveLayout.setActive(false);
            sourceObject(scene, "floor", floorBox, NavMeshSource::Kind::Ground, &activeLayout);
            GameObject& wall = sourceObject(scene, "wall", wallBox, NavMeshSource::Kind::Obstacle,
                                            c.wall == WallIs::UnderAnInactiveLayout ? &inactiveLayout : &activeLayout);
            // Still inside the builder, so the wall is already switched off when the mesh is first
            // built.
            if (c.wall == WallIs::Inactive) wall.setActive(false);
            if (c.wall == WallIs::Disabled) wall.getComponent<NavMeshSource>()->setEnabled(false);
            agentObject(scene, "agent", start);
        });
        // Here the loaded mesh does contain the wall, and the rebuild has to leave it out.
        if (c.wall == WallIs::DeactivatedBeforeARebuild) {
            nav.scene().find("wall")->setActive(false);
            nav.navigation.rebuild();
        }
        ASSERT_TRUE(nav.navigation.mesh().isBuilt());
        NavAgent& agent = nav.agentNamed("agent");
        ASSERT_TRUE(agent.setDestination(goal));
        bool crossedTheWall = false;
        // Each case has a new engine, so its clock limits the walk to 30 s should the agent never
        // arrive.
        while (agent.hasPath() && nav.engine.time().time < 30.0) {
            nav.engine.runFrame();
            crossedTheWall = crossedTheWall || overFootprint(agent.transform().position(), wallBox, 0.0f);
        }
        EXPECT_LT(flatDistance(agent.transform().position(), goal), 0.1f);
        // The straight way along x = 0 runs through the wall's footprint, so an agent crosses it
        // exactly when the wall is missing from the mesh.
        EXPECT_EQ(crossedTheWall, c.wall != WallIs::Active);
    }
}

TEST(NavigationModule, SceneWithoutSourcesHasNoMeshAndItsAgentsStayPut) {
    // Loads a scene with a mesh first, so the second load has to drop the old mesh and crowd
    // rather than merely start without them.
    NavScene nav;
    nav.load([](Scene& scene) {
        addFloorAndWall(scene);
        agentObject(scene, "agent", start);
    });
    ASSERT_TRUE(nav.navigation.mesh().isBuilt());

    // Capturing starts after the first load, so only messages from the scene without sources are
    // counted.
    host::DevLogCapture log(nav.engine.devLog());
    nav.load([](Scene& scene) { agentObject(scene, "agent", start); });
    EXPECT_FALSE(nav.navigation.mesh().isBuilt());
    EXPECT_EQ(nav.navigation.crowd(), nullptr);
    NavAgent& agent = nav.agentNamed("agent");
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_FALSE(agent.setDestination(goal));
        nav.engine.runFrame();
    }
    // Compared exactly, because an agent without a mesh must not be moved at all.
    EXPECT_EQ(agent.transform().position(), start);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.velocity(), Vec3::zero());
    EXPECT_FALSE(agent.warp(goal));
    // The 30 refused destinations and the refused warp together leave a single message, not one
    // per frame.
    EXPECT_EQ(
        std::count_if(log.lines().begin(), log.lines().end(),
                      [](const std::string& line) { return line.find("no navigation mesh") != std::string::npos; }),
        1);
}
