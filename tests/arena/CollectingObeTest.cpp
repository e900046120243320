/*
 * Checks that one weapon out of four is shown together with the model of the same index, at the
 * start and after each weapon pickup. WeaponScene fills both arrays of references and runs a
 * frame. shown() turns such an array into active flags and only() builds the expected flags, so a
 * single comparison covers the shown object and the three hidden ones.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "PropsScene.h"
#include "arena/CollectingObe.h"
#include "host/base/Random.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Collider.h"

namespace {

using propstest::PropsScene;

// The arena player with its four weapons under "Weapons" and four display models.
struct WeaponScene : PropsScene {
    explicit WeaponScene(uint32_t seed = 0) {
        // Seeding comes before the component is added and before the first frame, so the start
        // draws from a known sequence that a test can repeat.
        engine.random().seed(seed);
        host::GameObject& player = object("Player");
        host::GameObject& weapons = object("Weapons", {}, &player);
        collecting = &player.addComponent<CollectingObe>();
        for (std::size_t i = 0; i < 4; ++i) {
            collecting->gunsInPlayer[i] = object("Weapon " + std::to_string(i), {}, &weapons);
            collecting->gunModels[i] = object("Model " + std::to_string(i));
        }
        engine.runFrame();
    }

    // Which weapons and which models are active.
    std::array<bool, 4> shownWeapons() const { return shown(collecting->gunsInPlayer); }
    std::array<bool, 4> shownModels() const { return shown(collecting->gunModels); }
    static std::array<bool, 4> shown(const std::array<host::Ref<host::GameObject>, 4>& objects) {
        std::array<bool, 4> active{};
        // Reads all four references, so each must point at an object; once the models are cleared,
        // only the weapons can be compared.
        for (std::size_t i = 0; i < 4; ++i) active[i] = objects[i]->activeSelf();
        return active;
    }
    static std::array<bool, 4> only(std::size_t index) {
        std::array<bool, 4> active{};
        active[index] = true;
        return active;
    }

    host::Collider& pickup(const std::string& tag) {
        host::GameObject& created = object("pickup");
        created.setTag(tag);
        return created.addComponent<host::BoxCollider>();
    }

    CollectingObe* collecting = nullptr;
};

TEST(CollectingObeTest, TheStartShowsOneRandomWeaponWithItsModel) {
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        WeaponScene world(seed);
        // A second generator with the same seed gives the same index, as long as the component's
        // draw is the first one made from the engine's generator.
        const auto drawn = static_cast<std::size_t>(host::Random(seed).range(0, 4));
        EXPECT_EQ(world.shownWeapons(), WeaponScene::only(drawn));
        EXPECT_EQ(world.shownModels(), WeaponScene::only(drawn));
    }
}

TEST(CollectingObeTest, EachWeaponPickupShowsItsWeaponAndModelOnlyWhateverWasShownBefore) {
    const struct {
        const char* tag;
        std::size_t weapon;
    } cases[] = {{"Collect_Gun", 0}, {"Collect_Gun1", 1}, {"Collect_Gun2", 2}, {"Collect_Gun3", 3}};
    for (const auto& c : cases) {
        // The loop includes the weapon that the pickup itself gives, so collecting the one already
        // shown is covered too.
        for (std::size_t before = 0; before < 4; ++before) {
            SCOPED_TRACE(std::string(c.tag) + " after weapon " + std::to_string(before));
            WeaponScene world;
            world.collecting->ShowWeapon(before);
            world.collecting->OnTriggerEnter(world.pickup(c.tag));
            EXPECT_EQ(world.shownWeapons(), WeaponScene::only(c.weapon));
            EXPECT_EQ(world.shownModels(), WeaponScene::only(c.weapon));
            // The weapon changes within the call above; the pickup is checked for removal only
            // after a frame.
            world.engine.runFrame();
            EXPECT_EQ(world.count("pickup"), 0);
        }
    }
}

TEST(CollectingObeTest, OtherContactsChangeNothingAndMissingModelsAreSkipped) {
    WeaponScene world;
    world.collecting->ShowWeapon(1);
    // This tag shares its beginning with the valid ones but lies one past the last, so matching on
    // the prefix alone would fail here.
    world.collecting->OnTriggerEnter(world.pickup("Collect_Gun4"));
    world.engine.runFrame();
    EXPECT_EQ(world.shownWeapons(), WeaponScene::only(1));
    EXPECT_EQ(world.count("pickup"), 1);

    // Empties all four model references; the weapon must still change without them.
    world.collecting->gunModels = {};
    world.collecting->OnTriggerEnter(world.pickup("Collect_Gun3"));
    EXPECT_EQ(world.shownWeapons(), WeaponScene::only(3));
}

}  // namespace
