/*
 * Builds a small arena for twenty different seeds and checks how EnemySpawn spreads rivals over
 * the spawn slots. placeRivals sets up the scene, runs one frame and hands back where the rivals
 * stand, after checking their parent, their yaw and the match counter. The test then looks for
 * shared slots and for runs that placed fewer rivals than there are slots.
 */
#include <gtest/gtest.h>

#include <set>

#include "arena/EnemySpawn.h"
#include "arena/GameControl.h"
#include "host/base/Random.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"

namespace {

constexpr int slots = 5;

// Five spawn slots and five rival templates in an inactive holder; placed when the scene is created, counted by the
// match counter at its first frame. Returns the positions of the placed rivals.
std::vector<Vec3> placeRivals(uint32_t seed) {
    host::SharedFields::resetAll();
    host::Engine engine;
    engine.setFixedFrameTime(1.0f / 64);
    // Placement draws from this generator while the scene is being created, so it has to be seeded
    // before building begins.
    engine.random().seed(seed);
    host::Scene& scene = engine.scene();
    scene.beginBuilding();
    host::GameObject& holder = scene.createObject("Templates");
    holder.setActive(false);
    host::GameObject& points = scene.createObject("Enemy Spawn Points");
    // The quarter turn gives the spawn points a yaw that a rival would not have by default, which
    // the 90 degree check below relies on.
    points.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    for (int i = 0; i < slots; ++i)
        scene.createObject("Slot", &points).transform().setPosition({10.0f * static_cast<float>(i), 0.0f, 0.0f});
    auto& spawn = scene.createObject("Spawn").addComponent<EnemySpawn>();
    for (int i = 0; i < slots; ++i) {
        host::GameObject& rival = scene.createObject("Rival", &holder);
        rival.setTag("Enemy");
        spawn.enemies.emplace_back(rival);
    }
    scene.createObject("GameControl").addComponent<GameControl>();
    scene.finishBuilding();
    engine.runFrame();
    std::vector<Vec3> placed;
    for (host::GameObject* rival : scene.findAllWithTag("Enemy")) {
        EXPECT_EQ(rival->parent(), nullptr);
        EXPECT_NEAR(rival->transform().eulerAngles().y, 90.0f, 1e-3f);
        placed.push_back(rival->transform().position());
    }
    EXPECT_EQ(GameControl::enemyCount, static_cast<int>(placed.size()));
    return placed;
}

TEST(EnemySpawnTest, EachRivalGetsAFreeSlotAndUnluckyDrawsLeaveTemplatesUnplaced) {
    int runsWithFewer = 0;
    for (uint32_t seed = 0; seed < 20; ++seed) {
        const std::vector<Vec3> placed = placeRivals(seed);
        std::set<float> slotsUsed;
        // Slots differ by 10 in x, so x alone identifies one; two rivals on the same slot would
        // collapse into one entry and make the set smaller than the list.
        for (const Vec3& position : placed) slotsUsed.insert(position.x);
        EXPECT_EQ(slotsUsed.size(), placed.size()) << "seed " << seed;
        EXPECT_GE(placed.size(), 2u);
        runsWithFewer += placed.size() < static_cast<std::size_t>(slots);
    }
    EXPECT_GT(runsWithFewer, 0);
}

}  // namespace
