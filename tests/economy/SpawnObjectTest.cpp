#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "economy/SpawnObject.h"
#include "host/core/Engine.h"
#include "host/core/Shared.h"
#include "match/GameManager.h"

namespace {

// Slots under a turned "Object Spawn Points" and "PowerUps Spawn Points", one chest and two power-up templates
// under an inactive holder, and the spawner.
class SpawnObjectTest : public ::testing::Test {
protected:
    static constexpr int framesPerSecond = 64;
    static constexpr float turn = 90.0f;  // yaw of both slot parents

    void SetUp() override {
        host::SharedFields::resetAll();
        engine.setFixedFrameTime(1.0f / framesPerSecond);
        engine.scenes().add(1, [this](host::Scene& scene) { build(scene); });
        engine.loadSceneNow(1);
        engine.runFrame();
    }

    void build(host::Scene& scene) {
        host::GameObject& holder = scene.createObject("Templates");
        holder.setActive(false);
        auto& spawner = scene.createObject("Spawner").addComponent<SpawnObject>();
        spawner.chest.emplace_back(spawnable(scene, holder, "Chest"));
        spawner.powerups.emplace_back(spawnable(scene, holder, "Speed"));
        spawner.powerups.emplace_back(spawnable(scene, holder, "Years"));
        addSlots(scene, "Object Spawn Points", objectSlots);
        addSlots(scene, "PowerUps Spawn Points", powerUpSlots);
    }
    static host::GameObject& spawnable(host::Scene& scene, host::GameObject& holder, const char* name) {
        host::GameObject& object = scene.createObject(name, &holder);
        object.setTag("Spawned");
        return object;
    }
    static void addSlots(host::Scene& scene, const char* parentName, int count) {
        host::GameObject& parent = scene.createObject(parentName);
        parent.transform().setEulerAngles({0.0f, turn, 0.0f});
        for (int i = 0; i < count; ++i) {
            host::GameObject& slot = scene.createObject("Point", &parent);
            slot.transform().setPosition({10.0f * static_cast<float>(i), 0.0f, 5.0f});
            slot.transform().setEulerAngles({0.0f, 45.0f, 0.0f});
        }
    }

    // How many copies of each template stand on each slot position: (name, x) -> count.
    std::map<std::pair<std::string, float>, int> copies() {
        std::map<std::pair<std::string, float>, int> found;
        for (host::GameObject* copy : engine.scene().findAllWithTag("Spawned"))
            ++found[{copy->name(), copy->transform().position().x}];
        return found;
    }
    int copyCount() { return static_cast<int>(engine.scene().findAllWithTag("Spawned").size()); }
    int copiesOf(const std::string& name) {
        int count = 0;
        for (const auto& [copy, onSlot] : copies()) count += copy.first == name ? onSlot : 0;
        return count;
    }

    int objectSlots = 2;
    int powerUpSlots = 4;
    host::Engine engine;
};

TEST_F(SpawnObjectTest, WavesComeEveryTenAndThirtySecondsOfTheMatchOnly) {
    engine.runFor(40.0);
    EXPECT_EQ(copyCount(), 0);  // the menu phase
    GameManager::isGameStarted = true;
    engine.runFrames(10 * framesPerSecond - 1);
    EXPECT_EQ(copyCount(), 0);
    engine.runFrame();
    EXPECT_EQ(copyCount(), 2);  // both power-ups found a free slot at the first wave
    engine.runFrames(20 * framesPerSecond);
    EXPECT_EQ(copiesOf("Chest"), 1);

    for (host::GameObject* copy : engine.scene().findAllWithTag("Spawned")) {
        EXPECT_EQ(copy->parent(), nullptr);
        EXPECT_NEAR(copy->transform().eulerAngles().y, turn, 1e-3f) << copy->name();
        EXPECT_FLOAT_EQ(copy->transform().position().z, 5.0f);
    }
}

// Each slot takes one copy at most; once all are used, waves place nothing and still restart their clocks.
TEST_F(SpawnObjectTest, SlotsAreFilledAtMostOnce) {
    GameManager::isGameStarted = true;
    engine.runFrames(200 * framesPerSecond);
    EXPECT_EQ(copyCount(), objectSlots + powerUpSlots);
    for (const auto& [copy, count] : copies()) EXPECT_EQ(count, 1) << copy.first << " at " << copy.second;
    const auto& spawner = *engine.scene().findObjectOfType<SpawnObject>();
    EXPECT_EQ(spawner.countPowerUpsObjects, std::vector<bool>(4, true));
    EXPECT_LT(spawner.waitSecondPowerUps, 10.0f);
}

}  // namespace
