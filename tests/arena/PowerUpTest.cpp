/*
 * Checks the speed pickups by calling PowerUp's trigger handler directly and reading
 * PlayerController::speed as time passes. Each accepted pickup adds 2 to the base of 10 and takes
 * it back five seconds later on its own timer, so overlapping boosts add up.
 */
#include <gtest/gtest.h>

#include "PropsScene.h"
#include "arena/PowerUp.h"
#include "host/base/DevLogCapture.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Collider.h"
#include "movement/PlayerController.h"

namespace {

using propstest::PropsScene;

struct SpeedScene : PropsScene {
    SpeedScene() {
        powerUp = &object("Player").addComponent<PowerUp>();
        // Gets the component's first frame over with before a test hands it a pickup.
        engine.runFrame();
    }

    host::Collider& pickup(const char* tag = "SpeedUp") {
        host::GameObject& created = object("pickup");
        created.setTag(tag);
        return created.addComponent<host::BoxCollider>();
    }
    float speed() const { return PlayerController::speed; }

    PowerUp* powerUp = nullptr;
};

TEST(PowerUpTest, ASpeedPickupGivesTwoMoreForFiveSeconds) {
    SpeedScene world;
    host::DevLogCapture log(world.engine.devLog());
    world.powerUp->OnTriggerEnter(world.pickup());
    EXPECT_EQ(world.speed(), 12.0f);
    // 4.9 s and then 5.1 s bracket the end of the boost.
    world.engine.runFor(4.9);
    EXPECT_EQ(world.speed(), 12.0f);
    EXPECT_EQ(world.count("pickup"), 0);
    world.engine.runFor(0.2);
    EXPECT_EQ(world.speed(), 10.0f);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"SPEED 12", "SPEED 10"}));
}

TEST(PowerUpTest, BoostsStackAndEndEachOnItsOwnTime) {
    SpeedScene world;
    world.powerUp->OnTriggerEnter(world.pickup());
    world.engine.runFor(1.0);
    world.powerUp->OnTriggerEnter(world.pickup());
    // The boosts start at 0 and 1 s and so end at 5 and 6 s. The steps look at 1.1, 4.9, 5.1, 5.9
    // and 6.1 s, on either side of both ends.
    const struct {
        double runFor;
        float expected;
    } timeline[] = {{0.1, 14.0f}, {3.8, 14.0f}, {0.2, 12.0f}, {0.8, 12.0f}, {0.2, 10.0f}};
    for (const auto& step : timeline) {
        world.engine.runFor(step.runFor);
        EXPECT_EQ(world.speed(), step.expected) << "after " << world.engine.time().time << " s";
    }
}

TEST(PowerUpTest, OnlySpeedPickupsCountAndEachOnlyOnce) {
    SpeedScene world;
    host::Collider& pickup = world.pickup();
    world.powerUp->OnTriggerEnter(pickup);
    world.powerUp->OnTriggerEnter(pickup);  // a second collider of the same pickup in the same step
    world.powerUp->OnTriggerEnter(world.pickup("Coin"));
    EXPECT_EQ(world.speed(), 12.0f);
}

}  // namespace
