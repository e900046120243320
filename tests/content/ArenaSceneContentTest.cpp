/*
 * Checks that the arena built from the level data has the objects, order and links that its
 * scripts look up, and that its main flows run: losing, restarting, the end screens and the way in
 * from the main menu. The scene tests load the arena in their set-up, then inspect it or run
 * frames and look again. Some results live in static members such as GameControl::enemyCount,
 * which are compared with what the scene holds. The last group works without a loaded scene: it
 * changes one value in a copy of arena.json and expects the game's set-up to refuse it with a
 * precise message.
 */
#include <gtest/gtest.h>

#include "RepoContentScene.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "arena/AttackInRange.h"
#include "arena/AttackInRangeChild.h"
#include "arena/CameraShake.h"
#include "arena/EnemyControl.h"
#include "arena/EnemySpawn.h"
#include "arena/GameControl.h"
#include "arena/GunShotProjectile.h"
#include "arena/PlayerAnimatorController.h"
#include "arena/PlayerLeftText.h"
#include "arena/PlayerWeapon.h"
#include "content/ContentError.h"
#include "content/GameSetup.h"
#include "host/DataFolderScratch.h"
#include "host/base/Random.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "host/navigation/NavAgent.h"
#include "host/navigation/NavigationModule.h"
#include "host/physics/PhysicsModule.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "host/view/Animator.h"
#include "host/view/Camera.h"
#include "host/view/Screen.h"
#include "hud/Window_QuestPointer.h"
#include "match/GameManager.h"
#include "movement/CustomStick.h"

namespace {

// The gun arena built from the repo's level data, past its first frame.
class ArenaScene : public RepoContentScene {
protected:
    void SetUp() override {
        RepoContentScene::SetUp();
        loadAndRunFirstFrame(arenaSceneIndex);
    }
    // The name must be that of a direct child of the object tagged UI. Only the screen's own
    // switch is read, not whether its parents are active.
    bool screenOpen(const char* name) { return scene().findWithTag("UI")->findChild(name)->activeSelf(); }
    std::vector<host::GameObject*> rivals() { return scene().findAllWithTag("Enemy"); }
};

TEST_F(ArenaScene, TheInterfaceHoldsTheCountTheMarkersAndTheEndScreens) {
    host::GameObject& panel = object("Canvas/Ingame_UI");
    // The first text found below the panel must be the one that shows the players left, so a text
    // placed ahead of it would break this.
    host::Text* first = panel.getComponentInChildren<host::Text>(true);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->gameObject().getComponent<PlayerLeftText>(), nullptr);
    for (const char* marker : {"1", "2", "3", "4"}) {
        ASSERT_NE(panel.findChild(marker), nullptr) << marker;
        EXPECT_FALSE(panel.findChild(marker)->activeSelf()) << marker;
    }
    host::GameObject* screens = scene().findWithTag("UI");
    ASSERT_NE(screens, nullptr);
    for (const char* screen : {"Win_UI", "Lose_UI"}) {
        // The assertion comes first because screenOpen uses the child without a null check.
        ASSERT_NE(screens->findChild(screen), nullptr) << screen;
        EXPECT_FALSE(screenOpen(screen)) << screen;
    }
    EXPECT_NE(object("Coins").findChild("Coin"), nullptr);
    EXPECT_NE(scene().find("CoinValue"), nullptr);
    EXPECT_EQ(scene().findObjectsOfType<PlayerLeftText>().size(), 1u);
    EXPECT_EQ(scene().findObjectsOfType<PlayerAnimatorController>().size(), 1u);
    ASSERT_EQ(scene().findObjectsOfType<CameraShake>().size(), 1u);
    // With a shake amount of 0 the component would be present but would do nothing.
    EXPECT_GT(scene().findObjectOfType<CameraShake>()->azalmaMiktari, 0.0f);
}

// What both kinds of character carry: the animator first, the four weapons, the death model last.
void expectCharacter(const host::GameObject& character) {
    // A failed assertion in this helper leaves only the helper, and the calling test goes on. More
    // than two children are needed for the animator, the weapons and the death model, and the
    // check also keeps the index of the last child from wrapping below 0.
    ASSERT_GT(character.childCount(), 2u) << character.name();
    EXPECT_NE(character.child(0).getComponent<host::Animator>(), nullptr) << character.name();
    const host::GameObject* weapons = character.findChild("Weapons");
    ASSERT_NE(weapons, nullptr) << character.name();
    ASSERT_EQ(weapons->childCount(), 4u);
    // The order is part of the contract, since weapons are told apart by position: the pickup
    // tagged Collect_Gun2 activates the child at index 2, which is the Shuriken.
    const char* order[] = {"Sword", "Shovel", "Shuriken", "Rifle"};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(weapons->child(i).name(), order[i]);
    const host::GameObject& last = character.child(character.childCount() - 1);
    EXPECT_EQ(last.name(), "Death Model") << character.name();
    EXPECT_FALSE(last.activeSelf());
}

TEST_F(ArenaScene, ThePlayerCarriesItsGunContainerSwingAndDeathModel) {
    host::GameObject* player = scene().findWithTag("Player");
    ASSERT_NE(player, nullptr);
    expectCharacter(*player);
    host::GameObject* gun = scene().findWithTag("PlayerGun");
    ASSERT_NE(gun, nullptr);
    EXPECT_TRUE(gun->isDescendantOf(*player));
    host::GameObject* container = gun->findChild("Gun Shot Projectile");
    ASSERT_NE(container, nullptr);
    EXPECT_FALSE(container->activeSelf());
    EXPECT_NE(container->child(0).getComponent<PlayerWeapon>(), nullptr);  // a direct child, switched off with it
    EXPECT_NE(player->find("Sword/WindVFX"), nullptr);
}

TEST_F(ArenaScene, RivalsArePlacedOnFreeSlotsWithTheirShotsAndRangesOnTheMesh) {
    const std::vector<host::GameObject*> placed = rivals();
    EXPECT_GT(placed.size(), 1u);
    // Each rival needs a spawn point of its own, so there can be no more rivals than points.
    EXPECT_LE(placed.size(), object("Enemy Spawn Points").childCount());
    // The static count must agree with the scene right after the load, whatever an earlier test
    // left in it.
    EXPECT_EQ(GameControl::enemyCount, static_cast<int>(placed.size()));
    EXPECT_TRUE(engine.module<host::NavigationModule>()->mesh().isBuilt());
    for (host::GameObject* rival : placed) {
        expectCharacter(*rival);
        EXPECT_TRUE(rival->getComponent<host::NavAgent>()->isOnNavMesh()) << rival->name();
        host::GameObject* container = rival->findChild("Gun Shot Projectile");
        ASSERT_NE(container, nullptr);
        EXPECT_FALSE(container->activeSelf());
        EXPECT_NE(container->child(0).getComponent<GunShotProjectile>(), nullptr);
        // The depth of each range is fixed: an AttackInRange sits two levels below its rival, an
        // AttackInRangeChild three. A level added in between would make the climb through the
        // parents end at the wrong object.
        for (const AttackInRange* range : rival->getComponentsInChildren<AttackInRange>())
            EXPECT_EQ(range->gameObject().parent()->parent(), rival);
        for (const AttackInRangeChild* range : rival->getComponentsInChildren<AttackInRangeChild>()) {
            EXPECT_EQ(range->gameObject().parent()->parent()->parent(), rival);
            // The inner range also needs its link to the outer one, which the hierarchy check
            // alone does not prove.
            EXPECT_NE(range->attackInRangeParent.get(), nullptr);
        }
    }
}

TEST_F(ArenaScene, TheRoamingBandsLieOnGroundThatTheRivalsProbeFinds) {
    host::PhysicsModule& physics = *engine.module<host::PhysicsModule>();
    // Mask and height come from a placed rival, so the rays start and filter as that rival's own
    // probe would.
    const uint32_t ground = scene().findAllWithTag("Enemy").front()->getComponent<EnemyControl>()->whatIsGround;
    const float standHeight = scene().findAllWithTag("Enemy").front()->transform().position().y;
    // Four x limits times three z values give twelve rays, at the corners of both bands and
    // halfway along their x edges.
    for (float x : {EnemyControl::westMinX, EnemyControl::westMaxX, EnemyControl::eastMinX, EnemyControl::eastMaxX})
        for (float z : {EnemyControl::minZ, 0.0f, EnemyControl::maxZ})
            EXPECT_TRUE(physics.raycast({x, standHeight, z}, {0.0f, -1.0f, 0.0f}, EnemyControl::groundProbe, ground))
                << x << ", " << z;
    // The counter-check: x = 60 lies in the gap between the bands, which end at 45 and begin again
    // at 75. Without it, a probe that hit something everywhere would pass too.
    EXPECT_FALSE(physics.raycast({60.0f, standHeight, 40.0f}, {0.0f, -1.0f, 0.0f}, EnemyControl::groundProbe, ground));
    EXPECT_TRUE(physics.layers().indexOf("Chest") >= 0);
}

TEST_F(ArenaScene, APlayerStandingNextToARivalIsShotAndLoses) {
    host::GameObject& player = *scene().findWithTag("Player");
    const host::GameObject& rival = *rivals().front();
    // Puts the player 3 units beside the first rival and leaves the rest to the rival's own ranges
    // and shots.
    player.transform().setPosition(rival.transform().position() + Vec3{3.0f, 0.0f, 0.0f});
    engine.runFor(2.0);
    // The player is looked up again by tag, because the reference from above may no longer belong
    // to a living object.
    EXPECT_EQ(scene().findWithTag("Player"), nullptr);
    EXPECT_TRUE(screenOpen("Lose_UI"));
}

bool onScreen(const host::Scene& scene, Vec3 world) {
    const Vec3 p = host::Camera::main(scene)->worldToScreenPoint(world);
    const host::Screen& screen = host::Screen::of(scene.engine());
    // The depth test is needed because a point behind the camera can still project to coordinates
    // inside the screen. Points exactly on the border count as visible.
    return p.z > 0.0f && p.x >= 0.0f && p.y >= 0.0f && p.x <= static_cast<float>(screen.width()) &&
           p.y <= static_cast<float>(screen.height());
}

// A new player meets the fight within a few seconds: whatever the draw of the spawn points, a rival comes on
// screen within 3 s of the start while the player stands where it starts.
TEST_F(ArenaScene, ARivalComesOnScreenWithinAFewSecondsOfTheStart) {
    for (uint32_t seed = 0; seed < 16; ++seed) {
        // The seed is set before the load because the spawn points are drawn while the arena is
        // built; seeding afterwards would give every round the draw of an earlier state.
        engine.random().seed(seed);
        loadAndRunFirstFrame(arenaSceneIndex);
        bool seen = false;
        // At 60 frames a second this is at most 180 frames. The rivals are checked before each
        // frame runs, so one that is visible from the start counts at once.
        for (int frame = 0; frame < 3 * 60 && !seen; ++frame) {
            for (const host::GameObject* rival : rivals())
                seen = seen || onScreen(scene(), rival->transform().position());
            engine.runFrame();
        }
        EXPECT_TRUE(seen) << "seed " << seed;
    }
}

// Screen-edge pointers show the nearest rivals, nearest first; each one out of view is pointed at on the border.
TEST_F(ArenaScene, EdgePointersShowTheNearestRivals) {
    engine.runFrame();
    const host::GameObject& holder = object("Canvas/Ingame_UI/Pointers");
    std::vector<const Window_QuestPointer*> pointers;
    for (std::size_t i = 0; i < holder.childCount(); ++i)
        pointers.push_back(holder.child(i).getComponent<Window_QuestPointer>());
    ASSERT_EQ(pointers.size(), 3u);
    std::vector<host::GameObject*> byDistance = rivals();
    const Vec3 player = scene().findWithTag("Player")->transform().position();
    // A stable sort keeps rivals at equal distance in the order of the tag search, so the expected
    // order is well defined even for ties.
    std::stable_sort(byDistance.begin(), byDistance.end(), [player](const auto* a, const auto* b) {
        return distance(player, a->transform().position()) < distance(player, b->transform().position());
    });
    for (std::size_t i = 0; i < pointers.size(); ++i) {
        ASSERT_NE(pointers[i], nullptr);
        // Pointer i follows the rival that is i-th by distance, and pointers left over have no
        // target: with two rivals the third pointer must hold null.
        EXPECT_EQ(pointers[i]->TargetPosition().get(), i < byDistance.size() ? byDistance[i] : nullptr) << i;
        // The index is tested first, so byDistance is never read past its end. For a rival in view
        // nothing is asked of the pointer's image.
        if (i < byDistance.size() && !onScreen(scene(), byDistance[i]->transform().position())) {
            EXPECT_TRUE(pointers[i]->pointerImage->enabled()) << i;
        }
    }
}

// The player turns to face where it walks, as a crowd does.
TEST_F(ArenaScene, ThePlayerFacesWhereItWalks) {
    host::GameObject& player = *scene().findWithTag("Player");
    // Stick to the right means walking towards +x, a yaw of 90; stick down means -z, a yaw of 180.
    // The second direction starts from the yaw the first one left, so a real turn is needed both
    // times.
    for (const auto& [stick, yaw] : {std::pair{Vec2{1.0f, 0.0f}, 90.0f}, std::pair{Vec2{0.0f, -1.0f}, 180.0f}}) {
        scene().findObjectOfType<CustomStick>()->sendValueToControl(stick);
        engine.runFor(1.0);
        EXPECT_NEAR(player.transform().eulerAngles().y, yaw, 1.0f);
    }
}

TEST_F(ArenaScene, TheRestartGoesThroughTheBootSceneIntoTheGame) {
    scene().findObjectOfType<GameControl>()->Restart();
    // The frames must cover two loads, the boot scene's and then the game scene's.
    engine.runFrames(6);
    EXPECT_EQ(engine.activeSceneIndex(), gameSceneIndex);
}

// Each end screen plays the arena again, or goes back to the main menu through the restart, as its words say.
TEST_F(ArenaScene, TheEndScreensPlayTheArenaAgainOrGoBackToTheMainMenu) {
    struct Control {
        const char* name;
        const char* word;
        int leadsInto;
    };
    for (const char* screen : {"Win_UI", "Lose_UI"}) {
        for (const Control& c : {Control{"Play Again", "PLAY AGAIN", arenaSceneIndex},
                                 Control{"Main Menu", "MAIN MENU", gameSceneIndex}}) {
            SCOPED_TRACE(std::string(screen) + ": " + c.word);
            // Every combination starts from a fresh arena, as the click before it has already led
            // to another scene or to a reloaded one.
            loadAndRunFirstFrame(arenaSceneIndex);
            // Play Again leads back into the arena, so the scene index alone would look right even
            // if the click did nothing. The number of completed loads tells the two apart.
            const int loadsBefore = engine.loadsCompleted();
            host::GameObject* control = scene().findWithTag("UI")->find(std::string(screen) + "/Popup/" + c.name);
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->getComponentInChildren<host::Text>(true)->text, c.word);
            control->getComponent<host::Button>()->click();
            engine.runFrames(6);
            EXPECT_EQ(engine.activeSceneIndex(), c.leadsInto);
            EXPECT_GT(engine.loadsCompleted(), loadsBefore);
        }
    }
}

using ArenaEntry = RepoContentScene;

TEST_F(ArenaEntry, TheMainMenusArenaControlLoadsTheArena) {
    loadAndRunFirstFrame(gameSceneIndex);
    host::GameObject* control = scene().find("Canvas/MainMenu_UI/GunArena");
    ASSERT_NE(control, nullptr);
    control->getComponent<host::Button>()->click();
    engine.runFrames(2);  // the load at the end of the first, the arena's first frame in the second
    EXPECT_EQ(engine.activeSceneIndex(), arenaSceneIndex);
    EXPECT_TRUE(GameManager::isGameStarted);
    EXPECT_GT(GameControl::enemyCount, 0);
}

// A copy of the repo's level data whose arena.json is changed by `change`.
struct BrokenArena {
    // Also becomes part of the test's name, so it must stay unique once other characters are
    // replaced by underscores.
    const char* name;
    std::function<void(nlohmann::json&)> change;
    // A fragment of the expected message. It starts at the bare file name, so the folder of the
    // copy does not matter.
    std::string message;
};

class BrokenArenaTest : public ::testing::TestWithParam<BrokenArena> {};

TEST_P(BrokenArenaTest, StopsTheSetUpWithOneMessage) {
    DataFolderScratch folder;
    // The change is made in a scratch copy, so the repo's own level data stays as it is for the
    // other tests.
    std::filesystem::copy(CROWD_CONTENT_DIR, folder.path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path file = folder.path() / "arena.json";
    nlohmann::json data = nlohmann::json::parse(DataFolderScratch::read(file));
    GetParam().change(data);
    DataFolderScratch::write(file, data.dump(2));
    host::Engine engine;
    try {
        setUpGame(engine, folder.path());
        // Reached only when the set-up did not throw; without it, accepted data would pass the
        // message check unseen.
        FAIL() << "the broken arena was accepted";
    } catch (const ContentError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
    // The refusal must come before the arena is registered, or a scene built on refused data could
    // still be loaded.
    EXPECT_FALSE(engine.scenes().contains(arenaSceneIndex));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenArenaTest,
    ::testing::Values(
        BrokenArena{"band off the ground",
                    [](nlohmann::json& j) {
                        // The second band runs to x = 210, so an area that ends at x = 200 no
                        // longer holds it, although its z limit of 74 is still beyond the band's
                        // 70.
                        j["ground"]["areas"][1]["max"] = {200, 74};
                    },
                    "arena.json: at $.ground.areas: expected ground areas of which one holds the rivals' roaming band "
                    "x from 75 to 210, z from -70 to 70"},
        BrokenArena{"wall in a band",
                    [](nlohmann::json& j) {
                        // The wall stands at x = 0, well inside the band from -90 to 45. It is
                        // appended, so the index 12 in the message depends on the level data
                        // having twelve wall lines; adding a wall there means changing the message
                        // here.
                        j["walls"]["lines"].push_back({{"from", {0, -10}}, {"to", {0, 10}}});
                    },
                    "arena.json: at $.walls.lines[12]: expected a wall at least 1 away from the rivals' roaming band "
                    "x from -90 to 45"},
        BrokenArena{"shot shorter than the ranges", [](nlohmann::json& j) { j["rivals"]["shotRadius"] = 5; },
                    "arena.json: at $.rivals.shotRadius: expected a radius that reaches every target the ranges see"},
        BrokenArena{"pickup off the ground",
                    [](nlohmann::json& j) {
                        // The same kind of spot as in the probe test: x = 60 is in the gap between
                        // the two grounds.
                        j["pickups"]["armor"][0] = {60, 40};
                    },
                    "arena.json: at $.pickups.armor[0]: expected a ground point [x, z] on one of the ground areas"},
        BrokenArena{"unknown weapon", [](nlohmann::json& j) { j["rivals"]["templates"][0]["weapon"] = "bow"; },
                    "arena.json: at $.rivals.templates[0].weapon: expected one of \"sword\", \"shovel\", "
                    "\"shuriken\", \"rifle\""}),
    [](const ::testing::TestParamInfo<BrokenArena>& param) {
        // Test names may hold only letters, digits and underscores, so "band off the ground"
        // becomes "band_off_the_ground".
        std::string name = param.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

}  // namespace
