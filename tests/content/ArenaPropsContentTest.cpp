/*
 * Plays through what the player and the rivals do to the things lying about in the arena: chests,
 * coins, pickups, rocks, thrown stars and the guide arrow's targets. Each test loads the scene
 * afresh, moves the player or switches an object on by hand, then runs frames so that physics and
 * scripts react. Results are read back from the scene's root objects, the store and the static
 * player speed. Changes take effect only while frames run, so nearly every check follows a run of
 * the engine.
 */
#include <gtest/gtest.h>

#include "RepoContentScene.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "arena/Arrow.h"
#include "arena/CoinDrop.h"
#include "arena/ShurikenCreate.h"
#include "common/StoredKeys.h"
#include "content/GameSetup.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "host/input/InputModule.h"
#include "host/physics/Rigidbody.h"
#include "host/store/Store.h"
#include "host/ui/Text.h"
#include "movement/PlayerController.h"

namespace {

// The gun arena built from the repo's level data, past its first frame, with the player moved onto the props.
class ArenaPropsContent : public RepoContentScene {
protected:
    // The base set-up has to come first, as the scene is loaded into what it prepares. A failed
    // assertion here keeps the test body from running, so the tests use the player without a null
    // check.
    void SetUp() override {
        RepoContentScene::SetUp();
        loadAndRunFirstFrame(arenaSceneIndex);
        player = scene().findWithTag("Player");
        ASSERT_NE(player, nullptr);
    }

    // Objects at the scene root with this name (dropped and broken copies land there).
    int rootsNamed(std::string_view name) {
        // An object marked for destruction can still be among the roots, so it is left out of the
        // count; otherwise a chest broken in this very frame would still be counted.
        int count = 0;
        for (const auto& root : scene().roots()) count += root->name() == name && !root->isPendingDestroy() ? 1 : 0;
        return count;
    }
    // Only x and z are taken from the target. The player keeps its own height, so a prop with a
    // higher or lower origin neither lifts it nor sinks it into the ground.
    void standAt(const host::GameObject& target) {
        const Vec3 p = target.transform().position();
        player->transform().setPosition({p.x, player->transform().position().y, p.z});
    }

    host::GameObject* player = nullptr;
};

TEST_F(ArenaPropsContent, ThePlayersSwingBreaksAChestIntoPushedPiecesAndOnePickup) {
    const int chests = rootsNamed("Chest");
    standAt(*scene().find("Chest"));
    engine.runFrame();
    // Switching the container on by hand starts the swing, so the test needs no rival in range to
    // set it off.
    scene().findWithTag("PlayerGun")->findChild("Gun Shot Projectile")->setActive(true);
    engine.runFrame();  // the swing's volume touches the chest at the first step

    EXPECT_EQ(rootsNamed("Chest"), chests - 1);
    // Counts all three kinds together, because the test asks for exactly one pickup and not for a
    // particular kind.
    const auto dropped = [this] {
        return rootsNamed("Armor Pickup") + rootsNamed("Speed Pickup") + rootsNamed("Rifle Pickup");
    };
    EXPECT_EQ(dropped(), 1);
    ASSERT_EQ(rootsNamed("Broken Chest"), 1);
    const host::GameObject* broken = nullptr;
    for (const auto& root : scene().roots())
        if (root->name() == "Broken Chest") broken = root.get();
    // One moving piece is enough to show the push; it has to be read now, while the pieces still
    // exist.
    EXPECT_GT(broken->child(0).getComponent<host::Rigidbody>()->velocity().length(), 0.0f);
    engine.runFrames(2);
    EXPECT_EQ(dropped(), 0) << "the player standing there picks it up";
    engine.runFor(2.1);
    EXPECT_EQ(rootsNamed("Broken Chest"), 0);
}

TEST_F(ArenaPropsContent, DroppedCoinsFallAndThePlayerPicksThemUpIntoTheStore) {
    // The coin starts 1 above the player's position, so it has to fall before it can be collected.
    host::GameObject& coin = scene().instantiate(*CoinDrop::FindTemplate(scene()),
                                                 player->transform().position() + Vec3{0.0f, 1.0f, 0.0f}, {});
    coin.setActive(true);
    engine.runFrames(5);
    EXPECT_EQ(engine.store().getInt(storedKeys::coinValues, 0), 1);
    EXPECT_EQ(scene().find("CoinValue")->getComponentInChildren<host::Text>()->text, "1");
    EXPECT_EQ(rootsNamed("Coin"), 0);

    // The offset of 8 on both x and z puts the middle of the scatter about 11.3 from the player,
    // out of reach of a pickup. The first coin is already gone, so the roots must hold exactly the
    // number that Scatter returns.
    const int dropped = CoinDrop::Scatter(scene(), engine.random(), player->transform().position() + Vec3{8, 0, 8});
    engine.runFor(15.0);  // long enough for the highest throw to come down
    EXPECT_EQ(rootsNamed("Coin"), dropped);
    for (const auto& root : scene().roots()) {
        if (root->name() != "Coin") continue;
        // A coin that missed every ground would have fallen far below this height after 15
        // seconds.
        EXPECT_GT(root->transform().position().y, -5.0f) << "caught by some ground";
    }
}

// The guide arrow's flow: it points at the criminal; walked into, the criminal is collected and the arrow points at
// the judge; handed over to the judge, the tutorial is complete and the arrow hides.
TEST_F(ArenaPropsContent, TheGuideLeadsToTheCriminalThenToTheJudgeAndHidesOnceHandedOver) {
    for (host::GameObject* rival : scene().findAllWithTag("Enemy")) scene().destroy(*rival);  // none shoots meanwhile
    const Arrow& arrow = *scene().findObjectOfType<Arrow>();
    host::GameObject& criminal = *scene().findWithTag("Criminal");
    const host::GameObject& judge = *scene().find("Judge");
    EXPECT_EQ(arrow.targetObject.get(), &criminal);
    standAt(judge);  // with no criminal collected yet, nothing to hand over
    engine.runFrames(3);
    EXPECT_FALSE(arrow.tutorialCompleted);

    standAt(criminal);
    engine.runFrames(3);
    EXPECT_EQ(scene().findWithTag("Criminals")->childCount(), 1u);
    EXPECT_EQ(arrow.targetObject.get(), &judge);
    // The arrow's parent is what turns, so both the direction and the yaw are taken from the
    // parent.
    const Vec3 toJudge = judge.transform().position() - arrow.gameObject().parent()->transform().position();
    // Yaw is measured from +z towards +x, hence atan2(x, z), and 57.29578 turns radians into
    // degrees. The angle is read as 0 to 360, so a negative x adds 360: a judge straight towards
    // -x gives -90, which becomes 270.
    EXPECT_NEAR(arrow.gameObject().parent()->transform().eulerAngles().y,
                std::atan2(toJudge.x, toJudge.z) * 57.29578f + (toJudge.x < 0.0f ? 360.0f : 0.0f), 1.0f);
    EXPECT_TRUE(arrow.arrowRenderer->enabled());

    standAt(judge);
    engine.runFrames(3);
    EXPECT_TRUE(arrow.tutorialCompleted);
    EXPECT_FALSE(arrow.arrowRenderer->enabled());
}

TEST_F(ArenaPropsContent, WeaponAndSpeedPickupsChangeThePlayer) {
    for (host::GameObject* rival : scene().findAllWithTag("Enemy")) scene().destroy(*rival);  // none shoots meanwhile
    const host::GameObject* pickups = scene().find("Pickups");
    for (std::size_t i = 0; i < pickups->childCount(); ++i) {
        const host::GameObject& pickup = pickups->child(i);
        if (!pickup.compareTag("Collect_Gun2")) continue;
        standAt(pickup);
        engine.runFrames(2);
    }
    const host::GameObject* weapons = player->findChild("Weapons");
    // The pickup tagged Collect_Gun2 must leave the weapon at index 2 active and the other weapons
    // off.
    for (std::size_t i = 0; i < weapons->childCount(); ++i) EXPECT_EQ(weapons->child(i).activeSelf(), i == 2);

    // Speed is static, so the test compares with the value it finds after the weapon pickup and
    // not with a fixed number. The boost adds 2 and must be taken back in full within the next 5
    // seconds.
    const float base = PlayerController::speed;
    for (std::size_t i = 0; i < pickups->childCount(); ++i)
        if (pickups->child(i).compareTag("SpeedUp")) {
            standAt(pickups->child(i));
            break;
        }
    engine.runFrames(2);
    EXPECT_EQ(PlayerController::speed, base + 2.0f);
    engine.runFor(5.0);
    EXPECT_EQ(PlayerController::speed, base);
}

TEST_F(ArenaPropsContent, RivalsHoldingTheShurikenThrowAStarWithEachShot) {
    const host::GameObject* templates = nullptr;
    for (const auto& root : scene().roots())
        if (root->name() == "Templates") templates = root.get();
    ASSERT_NE(templates, nullptr);
    int throwers = 0;
    for (std::size_t i = 0; i < templates->childCount(); ++i) {
        const host::GameObject& rival = templates->child(i);
        // Only rivals that have a Shuriken among their weapons are looked at, whether or not it is
        // the one in hand.
        const host::GameObject* held = rival.find("Weapons/Shuriken");
        if (!rival.compareTag("Enemy") || !held) continue;
        SCOPED_TRACE(rival.name());
        const host::GameObject* thrower = rival.find("Gun Shot Projectile/Star Thrower");
        // The equality checks both directions: a rival with the Shuriken in hand must have a
        // thrower, and one that holds another weapon must not.
        ASSERT_EQ(thrower != nullptr, held->activeSelf());
        if (!thrower) continue;
        ++throwers;
        host::GameObject& placed = scene().instantiate(rival, {-80.0f, 0.0f, -65.0f}, {});
        placed.findChild("Gun Shot Projectile")->setActive(true);
        // The star is read before any frame has run, so it must be created while the container is
        // being switched on.
        host::GameObject* star =
            placed.find("Gun Shot Projectile/Star Thrower")->getComponent<ShurikenCreate>()->shurikenClone.get();
        ASSERT_NE(star, nullptr);
        // A star below the rival in the hierarchy would be carried along by the rival's own
        // movement.
        EXPECT_FALSE(star->isDescendantOf(placed));
        engine.runFrames(6);
        EXPECT_GT(distance(star->transform().position(), {-80.0f, 0.0f, -65.0f}), 5.0f) << "it flies ahead";
        engine.runFor(0.4);
        // The star must be gone by now, which also leaves no star over for the next template in
        // this loop.
        EXPECT_EQ(rootsNamed("Star"), 0);
    }
    // Without this check the test would pass even if every template were skipped.
    EXPECT_GT(throwers, 0);
}

TEST_F(ArenaPropsContent, TheDeveloperKeyCBreaksTheRocksIntoRubbleThatIsSwitchedOff) {
    const int rocks = rootsNamed("Rock");
    ASSERT_GT(rocks, 0);
    // The key goes down before the frame runs, so that this frame sees the press.
    host::InputModule::find(engine)->keyDown(host::Key::C);
    engine.runFrame();
    EXPECT_EQ(rootsNamed("Rock"), 0);
    // The pointers are kept across the wait because the rubble is switched off and not destroyed,
    // unlike the broken chest, which disappears from the roots.
    std::vector<host::GameObject*> rubble;
    for (const auto& root : scene().roots())
        if (root->name() == "Broken Rock") rubble.push_back(root.get());
    ASSERT_EQ(static_cast<int>(rubble.size()), rocks);
    engine.runFor(2.1);
    for (const host::GameObject* broken : rubble) EXPECT_FALSE(broken->activeSelf());
}

}  // namespace
