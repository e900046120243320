#include <gtest/gtest.h>

#include <memory>

#include "arena/EnemyControl.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/PhysicsModule.h"
#include "host/physics/world/PhysicsLayers.h"

namespace {

constexpr int groundLayer = 8;

// A rival roaming over a ground box on the ground layer that spans the whole arena, gap included. The rival stands
// on the ground, as in the arena, so that its downward ray starts on the box's top face.
class EnemyControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::SharedFields::resetAll();
        engine.setFixedFrameTime(1.0f / 64);
        engine.addModule(std::make_unique<host::PhysicsModule>());
    }
    void build(Vec3 start, float range, bool withGround = true) {
        host::Scene& scene = engine.scene();
        scene.beginBuilding();
        if (withGround) {
            host::GameObject& ground = scene.createObject("Ground");
            ground.setLayer(groundLayer);
            ground.transform().setPosition({60.0f, -0.5f, 0.0f});
            ground.transform().setLocalScale({400.0f, 1.0f, 200.0f});
            ground.addComponent<host::BoxCollider>().setStatic(true);
        }
        host::GameObject& rival = scene.createObject("Rival");
        rival.transform().setPosition(start);
        roaming = &rival.addComponent<EnemyControl>();
        roaming->walkPointRange = range;
        roaming->whatIsGround = host::PhysicsLayers::mask(groundLayer);
        scene.finishBuilding();
    }
    // Runs `searches` frames, each starting without a destination; counts the destinations found.
    int search(int searches, float& lowestX, float& highestX) {
        int found = 0;
        lowestX = 1e9f;
        highestX = -1e9f;
        for (int i = 0; i < searches; ++i) {
            roaming->walkPointSet = false;
            engine.runFrame();
            if (!roaming->walkPointSet) continue;
            ++found;
            lowestX = std::min(lowestX, roaming->walkPoint.x);
            highestX = std::max(highestX, roaming->walkPoint.x);
            EXPECT_FALSE(roaming->walkPoint.x > EnemyControl::westMaxX &&
                         roaming->walkPoint.x < EnemyControl::eastMinX);
            EXPECT_LE(std::abs(roaming->walkPoint.z), 70.0f);
        }
        return found;
    }

    host::Engine engine;
    EnemyControl* roaming = nullptr;
};

TEST_F(EnemyControlTest, ARivalAtFortyWithRangeTenNeverChoosesADestinationInTheGap) {
    build({40.0f, 0.0f, 65.0f}, 10.0f);
    float lowest = 0.0f;
    float highest = 0.0f;
    EXPECT_GT(search(300, lowest, highest), 290);  // a destination within 1 of the rival is dropped at once
    EXPECT_GE(lowest, 30.0f);
    EXPECT_LE(highest, 45.0f);
    EXPECT_GT(highest, 44.0f);  // the whole band up to its edge is used
}

struct NoDestination {
    Vec3 start;
    float range;
    bool withGround;
};

class EnemyControlStuckTest : public EnemyControlTest, public ::testing::WithParamInterface<NoDestination> {};

TEST_P(EnemyControlStuckTest, ASearchThatCannotSucceedEndsEachFrameAndTriesAgainTheNext) {
    build(GetParam().start, GetParam().range, GetParam().withGround);
    float lowest = 0.0f;
    float highest = 0.0f;
    EXPECT_EQ(search(20, lowest, highest), 0);
}

INSTANTIATE_TEST_SUITE_P(Places, EnemyControlStuckTest,
                         ::testing::Values(NoDestination{{60.0f, 0.0f, 0.0f}, 10.0f, true},    // no band within reach
                                           NoDestination{{0.0f, 0.0f, 100.0f}, 20.0f, true},   // z band out of reach
                                           NoDestination{{0.0f, 0.0f, 0.0f}, 10.0f, false}));  // no ground below

}  // namespace
