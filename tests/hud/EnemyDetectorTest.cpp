/*
 * Checks how a detector keeps one flag per rival as colliders enter and leave its trigger. The
 * fixture creates two rivals, then the detector, and runs a frame, after which the detector's
 * table holds both rivals in creation order. Tests call the trigger hooks directly, so no collider
 * has to move.
 */
#include <gtest/gtest.h>

#include "host/base/DevLogCapture.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "host/physics/BoxCollider.h"
#include "hud/EnemyDetector.h"

namespace {

class EnemyDetectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::SharedFields::resetAll();
        engine.setFixedFrameTime(1.0f / 64);
        // Created before the first frame because a rival made afterwards is not in the detector's
        // table. Index 0 is blue and index 1 is red.
        for (const char* name : {"Enemy Blue", "Enemy Red"}) rivals.push_back(&tagged(name, "Enemy"));
        detector = &engine.scene().createObject("Range").addComponent<EnemyDetector>();
        engine.runFrame();
    }
    host::Collider& tagged(const std::string& name, const std::string& tag) {
        host::GameObject& object = engine.scene().createObject(name);
        object.setTag(tag);
        return object.addComponent<host::BoxCollider>();
    }
    host::Collider& colliderOf(host::GameObject& object) { return *object.getComponent<host::BoxCollider>(); }

    host::Engine engine;
    std::vector<host::Collider*> rivals;
    EnemyDetector* detector = nullptr;
};

TEST_F(EnemyDetectorTest, EnterAndExitFlagEachRivalOfTheTableOnItsOwn) {
    ASSERT_EQ(detector->enemyGameObjects.size(), 2u);
    EXPECT_EQ(detector->enemyIsIn, (std::vector<bool>{false, false}));
    detector->OnTriggerEnter(*rivals[1]);
    EXPECT_EQ(detector->enemyIsIn, (std::vector<bool>{false, true}));
    detector->OnTriggerEnter(*rivals[0]);
    // Leaving clears only the red flag; blue entered just before and stays set.
    detector->OnTriggerExit(*rivals[1]);
    EXPECT_EQ(detector->enemyIsIn, (std::vector<bool>{true, false}));
}

TEST_F(EnemyDetectorTest, ARivalMadeLaterIsIgnoredWithALogLineAndOtherTagsSilently) {
    host::DevLogCapture log(engine.devLog());
    detector->OnTriggerEnter(tagged("Camp", "Destructable"));
    // Checked before the late rival enters, since that call does write a line.
    EXPECT_TRUE(log.lines().empty());
    detector->OnTriggerEnter(tagged("Enemy Late", "Enemy"));
    EXPECT_TRUE(log.contains("ERROR INDEX"));
    EXPECT_EQ(detector->enemyIsIn, (std::vector<bool>{false, false}));
}

}  // namespace
