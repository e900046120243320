/*
 * Loads the game scene and checks that the objects, references and counts the game code depends on
 * are in place. Most cases run twice, with stored level 1 and 2, which bring up one layout each;
 * where the layouts differ, a case works out the expected one from its parameter. The fixture's
 * load stores the level number and then builds the scene, and later lookups go by path, tag or
 * type. The last two tests leave that pattern: one enters from the boot scene, the other plays the
 * first moves with a finger.
 */
#include <gtest/gtest.h>

#include "RepoContentScene.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "combat/DetectForEnemy.h"
#include "combat/EnemyDetect.h"
#include "common/ColorSlots.h"
#include "common/EraTable.h"
#include "common/MemberPaths.h"
#include "common/StoredKeys.h"
#include "content/GameSetup.h"
#include "crowds/CrowdHandlerEnemy.h"
#include "crowds/CrowdHandlerPlayer.h"
#include "crowds/Destructable.h"
#include "crowds/EnemyHealthBar.h"
#include "crowds/HealthBar.h"
#include "crowds/RagdollHandler.h"
#include "economy/ShopSystem.h"
#include "economy/YearPoints.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "host/input/InputModule.h"
#include "host/navigation/NavAgent.h"
#include "host/navigation/NavigationModule.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/CharacterMover.h"
#include "host/store/Store.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/view/Camera.h"
#include "hud/EnemyDetector.h"
#include "hud/EnemyLookAt.h"
#include "hud/LeaderboardHandler.h"
#include "hud/PopTextHandler.h"
#include "hud/SoundPlayer.h"
#include "hud/UIArrowRestricter.h"
#include "hud/VFXHandler.h"
#include "hud/Window_QuestPointer.h"
#include "match/GameLostCanvasActivater.h"
#include "match/GameManager.h"
#include "movement/BigHandlerRotator.h"
#include "movement/CameraFollow.h"
#include "movement/EnemyController.h"
#include "movement/FollowerToPlayer.h"
#include "movement/JoystickPositioner.h"
#include "movement/PlayerController.h"
#include "movement/RotationFixer.h"
#include "years/AnimatorHandler.h"
#include "years/ChangeEra.h"
#include "years/EnemyAnimatorHandler.h"
#include "years/EnemyChangeEra.h"
#include "years/EnemyYear.h"
#include "years/MovementRotationProjectile.h"
#include "years/PlayerYear.h"

namespace {

constexpr int rivalCount = 6;

// The game scene built from the repo's level data, loaded for the stored level number and past its first frame.
class GameScene : public RepoContentScene {
protected:
    // The level number has to be in the store before the scene is loaded, because the scene picks
    // its layout from it and has done so once the first frame is over.
    void load(int levelNumber) {
        engine.store().setInt(storedKeys::level, levelNumber);
        loadAndRunFirstFrame(gameSceneIndex);
    }
    // Finds the object by path and then its component, with the path in the failure message. A
    // wrong path falls back to the canvas through object(), so it can be reported twice: no such
    // object, then no T on the canvas.
    template <class T>
    T& component(std::string_view path) {
        T* found = object(path).getComponent<T>();
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
};

// Rows are members, and the N columns are deduced from the grid's type. The size is asserted first
// so that the loops stay inside the grid. A fatal failure leaves this helper alone, while the
// calling test goes on with its next check.
template <std::size_t N>
void expectAllPresent(const MemberGrid<N>& grid, std::size_t members, const char* what) {
    ASSERT_EQ(grid.size(), members) << what;
    for (std::size_t member = 0; member < members; ++member)
        for (std::size_t column = 0; column < N; ++column)
            EXPECT_TRUE(grid[member][column]) << what << " of member " << member << ", column " << column;
}

// The flat form, for one object per member: the list must hold memberSlotCount entries, and an
// empty reference fails with its index.
void expectAllPresent(const MemberObjects& objects, const char* what) {
    ASSERT_EQ(objects.size(), static_cast<std::size_t>(memberSlotCount)) << what;
    for (std::size_t i = 0; i < objects.size(); ++i) EXPECT_TRUE(objects[i]) << what << " " << i;
}

// Every member throws a homing projectile with a spinning model in each era.
template <class Handler>
void expectThrowsInEveryEra(const std::vector<Handler*>& handlers) {
    // An empty list would let both loops pass without checking a thing, hence this check first.
    ASSERT_FALSE(handlers.empty());
    for (const Handler* handler : handlers) {
        ASSERT_EQ(handler->objectsToThrow.size(), static_cast<std::size_t>(eraCount));
        for (const auto& thrown : handler->objectsToThrow) {
            ASSERT_TRUE(thrown);
            // The `template` keyword is required because the type of `thrown` depends on Handler;
            // without it the compiler would read the < as a comparison.
            EXPECT_NE(thrown->template getComponent<MovementRotationProjectile>(), nullptr) << thrown->name();
            EXPECT_GT(thrown->childCount(), 0u) << thrown->name();
        }
    }
}

// The parameter is the stored level number, not the layout's index; the tests subtract one to get
// to the index.
class BothLayouts : public GameScene, public ::testing::WithParamInterface<int> {};

TEST_P(BothLayouts, TheStoredLevelSwitchesToItsLayoutAfterTheRivalsAreCounted) {
    load(GetParam());
    // Levels alternate between the two layouts: level 1 gives 0, level 2 gives 1, and by the same
    // sum level 3 would give 0 again.
    const int layout = (GetParam() - 1) % 2;
    auto& gameManager = component<GameManager>("GameManager");
    EXPECT_EQ(gameManager.activeLevel, layout);
    EXPECT_EQ(gameManager.enemyCount, rivalCount);
    host::GameObject& levels = object("Levels");
    ASSERT_EQ(levels.childCount(), 2u);
    EXPECT_EQ(levels.child(0).activeSelf(), layout == 0);
    EXPECT_EQ(levels.child(1).activeSelf(), layout == 1);
    // The layouts give their rivals different ranges, 62 and 36, so a rival left with the range of
    // the other layout fails here.
    const float wanderRange = layout == 0 ? 62.0f : 36.0f;
    for (host::GameObject* rival : scene().findAllWithTag("Enemy")) {
        EXPECT_EQ(rival->getComponent<EnemyController>()->walkPointRange, wanderRange);
        EXPECT_TRUE(rival->getComponent<host::NavAgent>()->isOnNavMesh()) << rival->name();
    }
    EXPECT_TRUE(engine.module<host::NavigationModule>()->mesh().isBuilt());
}

TEST_P(BothLayouts, TheActiveLayoutHoldsSpawnPointsAndBreakableCamps) {
    load(GetParam());
    host::GameObject& active = object("Levels").child(static_cast<std::size_t>((GetParam() - 1) % 2));
    for (const char* parent : {"Object Spawn Points", "PowerUps Spawn Points"}) {
        // The lookup goes by name over the scene, so the descent check shows that the group found
        // belongs to the layout in play and not to the one switched off.
        host::GameObject& points = object(parent);
        EXPECT_TRUE(points.isDescendantOf(active)) << parent;
        EXPECT_GT(points.childCount(), 0u) << parent;
    }
    const auto camps = scene().findAllWithTag("Destructable");
    ASSERT_FALSE(camps.empty());
    std::set<int> kinds;
    for (host::GameObject* camp : camps) {
        EXPECT_TRUE(camp->isDescendantOf(active));
        const auto* destructable = camp->getComponent<Destructable>();
        ASSERT_NE(destructable, nullptr);
        EXPECT_TRUE(destructable->destroyedObject);
        EXPECT_TRUE(destructable->thisCollider);
        // Only the plain crate is its own box; the other kinds are drawn by their children.
        EXPECT_EQ(static_cast<bool>(destructable->thisRenderer),
                  !destructable->isCampFire && !destructable->isTent && !destructable->isDummy);
        // The three flags become one number, worth 1, 2 and 4, so a mix stays visible: a camp fire
        // also marked as a tent gives 1 + 2 = 3 and breaks the comparison below. The set also
        // demands that each kind occurs at least once.
        kinds.insert(destructable->isCampFire + 2 * destructable->isTent + 4 * destructable->isDummy);
    }
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 4}));  // plain, camp fire, tent, dummy
}

TEST_P(BothLayouts, ThePlayersCrowdFindsItsMembersHoldersDressAndDisplays) {
    load(GetParam());
    host::GameObject& player = object("PLAYER");
    EXPECT_EQ(scene().findWithTag("Player"), &player);
    EXPECT_NE(player.getComponent<host::BoxCollider>(), nullptr);
    EXPECT_NE(player.getComponent<PlayerController>()->charController, nullptr);
    EXPECT_NE(player.findChild("collider")->getComponent<EnemyDetect>(), nullptr);

    const auto& era = *player.getComponent<ChangeEra>();
    // Animators and holders come as one object per member and are checked by the flat overload.
    // Outfits, weapons and head accessories are grids with several columns per member, so they go
    // through the one that takes a member count.
    expectAllPresent(era.animators, "member");
    expectAllPresent(era.weaponsParent, "weapon holder");
    expectAllPresent(era.headAccessoriesParent, "head holder");
    expectAllPresent(era.outfits, memberSlotCount, "outfit");
    expectAllPresent(era.weapons, memberSlotCount, "weapon");
    expectAllPresent(era.headAccessories, memberSlotCount, "head accessory");
    EXPECT_EQ(era.animatorHandler.size(), static_cast<std::size_t>(memberSlotCount));
    for (const auto& handler : era.animatorHandler) {
        EXPECT_TRUE(handler->playerAnimator);
        EXPECT_EQ(handler->objectsToThrow.size(), static_cast<std::size_t>(eraCount));
    }
    EXPECT_TRUE(player.getComponent<CrowdHandlerPlayer>()->hitRadiusObject);
    EXPECT_TRUE(player.getComponent<CrowdHandlerPlayer>()->ragdollBody);

    const auto& year = *player.getComponent<PlayerYear>();
    EXPECT_TRUE(year.playerYearText);
    EXPECT_TRUE(year.gemValueWin);
    EXPECT_TRUE(year.gemValueLose);
    // The fixture has stored nothing but the level number, so the text shows the starting year of
    // 100 without upgrades.
    EXPECT_EQ(year.playerYearText->text, "100");
    EXPECT_TRUE(component<HealthBar>("Parent (health)").healthBarSlider);
}

TEST_P(BothLayouts, EachRivalCrowdFindsItsMembersHoldersDressAndDisplays) {
    load(GetParam());
    // A set drops repeats, so two rivals of the same colour would leave five entries and fail the
    // count of six.
    std::set<std::string> colors;
    for (host::GameObject* rival : scene().findAllWithTag("Enemy")) {
        SCOPED_TRACE(rival->name());
        const auto& era = *rival->getComponent<EnemyChangeEra>();
        colors.insert(era.color);
        expectAllPresent(era.animators, "member");
        expectAllPresent(era.weaponsParent, "weapon holder");
        expectAllPresent(era.outfits, memberSlotCount, "outfit");
        expectAllPresent(era.weapons, memberSlotCount, "weapon");
        EXPECT_EQ(era.enemyAnimatorHandler.size(), static_cast<std::size_t>(memberSlotCount));
        EXPECT_TRUE(rival->getComponent<EnemyYear>()->enemyYearText);
        EXPECT_TRUE(rival->getComponent<EnemyHealthBar>()->healthBarSlider);
        EXPECT_TRUE(rival->getComponent<EnemyHealthBar>()->leaderBoardHandler);
        EXPECT_TRUE(rival->getComponent<CrowdHandlerEnemy>()->hitRadiusObject);
        EXPECT_NE(rival->findChild("collider")->getComponent<DetectForEnemy>(), nullptr);
        EXPECT_TRUE(rival->getComponent<EnemyController>()->player);
    }
    EXPECT_EQ(colors.size(), static_cast<std::size_t>(rivalCount));
    for (const std::string& color : colors) EXPECT_GE(colorSlotOf(color), 0) << color;
}

TEST_P(BothLayouts, TheInterfaceHoldsTheMenusPanelsAndEndScreens) {
    load(GetParam());
    host::GameObject& canvas = object("Canvas");
    // The in-match interface has to stay the canvas's first child: other tests here reach it as
    // child(0) to switch it on or to look at it.
    EXPECT_EQ(canvas.child(0).name(), "Ingame_UI");
    EXPECT_FALSE(canvas.child(0).activeSelf());
    EXPECT_TRUE(canvas.findChild("MainMenu_UI")->activeSelf());
    for (const char* screen : {"Win_UI", "Lose_UI"}) {
        host::GameObject& end = *canvas.findChild(screen);
        EXPECT_FALSE(end.activeSelf()) << screen;
        EXPECT_NE(end.find("Popup/Frame/TextFrame/Text_Value")->getComponent<host::Text>(), nullptr) << screen;
        EXPECT_NE(end.getComponentInChildren<host::Button>(true), nullptr) << screen;
    }
    for (const char* timer : {"SpeedTimer_Fill", "DamageTimer_Fill", "FireRateTimer_Fill"})
        EXPECT_NE(canvas.find(std::string("Ingame_UI/Timers/") + timer)->getComponent<host::Image>(), nullptr);
    EXPECT_EQ(canvas.find("Ingame_UI/Arrow Parents")->childCount(), colorSlotNames.size());

    for (const auto& [panel, level] :
         {std::pair{"Upgrade_Speed", "Level_Speed"}, std::pair{"Upgrade_Year", "Level_Year"},
          std::pair{"Upgrade_FireRate", "Level_Range"}}) {
        host::GameObject& upgrade = *canvas.find(std::string("MainMenu_UI/Upgrades/") + panel);
        // The parts are reached by position: the level's text is on the second child of its group,
        // and the buy label sits below the panel's last child, whatever that child is called.
        // Reordering these children would break the lookups.
        EXPECT_NE(upgrade.findChild(level)->child(1).getComponent<host::Text>(), nullptr) << panel;
        EXPECT_NE(upgrade.child(upgrade.childCount() - 1).getComponentInChildren<host::Text>(), nullptr) << panel;
    }
    EXPECT_TRUE(component<YearPoints>("GameManager").gemCountText);
    EXPECT_TRUE(component<GameLostCanvasActivater>("GameManager").loseUI);
    EXPECT_TRUE(component<ShopSystem>("Canvas").mainMenuUI);
    const auto& leaderboard = component<LeaderboardHandler>("Canvas");
    EXPECT_EQ(leaderboard.texts.size(), 4u);
    EXPECT_EQ(leaderboard.frames.size(), 4u);
    EXPECT_EQ(component<PopTextHandler>("Canvas").popTexts.size(), 6u);
    EXPECT_NE(host::Camera::main(scene()), nullptr);
}

TEST_P(BothLayouts, TheCameraRigFollowersAndSpinnerAreSetUpAndThePlayersBodyIsSized) {
    load(GetParam());
    host::GameObject& player = object("PLAYER");
    const auto& rig = component<CameraFollow>("Main Camera");
    EXPECT_EQ(rig.target.get(), &player);
    EXPECT_EQ(rig.crowdHandlerPlayer.get(), player.getComponent<CrowdHandlerPlayer>());
    EXPECT_GT(rig.smoothSpeed, 1.0f);
    EXPECT_TRUE(rig.maxCameraPosOffset != rig.minCameraPosOffset);
    EXPECT_TRUE(object("PLAYER/Era Effect").getComponent<FollowerToPlayer>()->isVFX);
    EXPECT_NE(object("PLAYER/Health").getComponent<RotationFixer>(), nullptr);
    EXPECT_NE(component<BigHandlerRotator>("Big Handler").rotSpeed, 0.0f);

    const auto& crowd = *player.getComponent<CrowdHandlerPlayer>();
    ASSERT_TRUE(crowd.boxCollider);
    EXPECT_EQ(crowd.boxCollider.get(), player.getComponent<host::BoxCollider>());
    // The body grows with the crowd, 1.2 plus 0.8 for each person, so one person gives 2.0 and
    // five give 5.2. Width and depth are equal, and the tolerance covers float rounding.
    const float body = 1.2f + 0.8f * static_cast<float>(crowd.PeopleInCrowd());
    EXPECT_NEAR(crowd.boxCollider->size().x, body, 1e-4f);
    EXPECT_NEAR(crowd.boxCollider->size().z, body, 1e-4f);
}

TEST_P(BothLayouts, TemplatesEffectsAndSoundsAreInPlace) {
    load(GetParam());
    expectThrowsInEveryEra(scene().findObjectsOfType<AnimatorHandler>());
    expectThrowsInEveryEra(scene().findObjectsOfType<EnemyAnimatorHandler>());
    const host::Ref<host::GameObject> ragdoll = object("PLAYER").getComponent<CrowdHandlerPlayer>()->ragdollBody;
    ASSERT_TRUE(ragdoll);
    EXPECT_TRUE(ragdoll->getComponent<RagdollHandler>()->rb);
    // The ragdoll's model carries each era's outfit directly below it and each era's weapon below
    // the holder. Both are found by name, so a name that differs from the era tables fails here.
    const host::GameObject& model = *ragdoll->findChild("Animator");
    for (std::size_t era = 0; era < eraCount; ++era) {
        EXPECT_NE(model.findChild(eraOutfitNames[era]), nullptr) << era;
        EXPECT_NE(model.find(playerWeaponHolderPath)->findChild(eraWeaponNames[era]), nullptr) << era;
    }

    const auto& playerEffects = *object("PLAYER").getComponent<VFXHandler>();
    EXPECT_FALSE(playerEffects.particleVFX.empty());
    EXPECT_FALSE(playerEffects.winVFX.empty());
    for (host::GameObject* rival : scene().findAllWithTag("Enemy"))
        EXPECT_FALSE(rival->getComponent<VFXHandler>()->particleVFX.empty()) << rival->name();
    for (const auto& popUp : component<PopTextHandler>("Canvas").popTexts) EXPECT_TRUE(popUp);

    const auto& sounds = component<SoundPlayer>("Sound Player");
    EXPECT_TRUE(sounds.audioSource);
    for (const host::AudioClip* clip : {&sounds.gemSFX, &sounds.breakSFX, &sounds.powerUpSFX})
        EXPECT_FALSE(clip->name.empty());
}

// Each colour's screen-edge pointer follows its crowd's marker and each direction arrow its crowd, once the match
// has started.
TEST_P(BothLayouts, TheIndicatorsOfEachColourFindTheirCrowd) {
    load(GetParam());
    // The match is marked as started and its interface switched on by hand; the frame after that
    // gives the indicators their chance to look up the crowds before they are checked.
    GameManager::isGameStarted = true;
    object("Canvas").child(0).setActive(true);
    engine.runFrame();
    const auto& lookAt = component<EnemyLookAt>("PLAYER/Arrow Guides");
    // A colour's slot number is also the index into enemies, invisibleArrows and UIarrows, so
    // these lists must keep the order of colorSlotNames. The screen-edge pointer aims at the
    // rival's first child, while the arrow list holds the rival itself.
    for (std::size_t slot = 0; slot < colorSlotNames.size(); ++slot) {
        const std::string color(colorSlotNames[slot]);
        SCOPED_TRACE(color);
        host::GameObject& rival = object("Enemy " + color);
        const auto& pointer = component<Window_QuestPointer>("Canvas/Ingame_UI/Pointers/Pointer " + color);
        EXPECT_EQ(pointer.TargetPosition().get(), &rival.child(0));
        EXPECT_TRUE(pointer.pointerImage);
        EXPECT_EQ(lookAt.enemies[slot].get(), &rival);
        EXPECT_TRUE(lookAt.invisibleArrows[slot]);
        ASSERT_TRUE(lookAt.UIarrows[slot]);
        EXPECT_TRUE(lookAt.UIarrows[slot]->activeSelf());
        EXPECT_NE(lookAt.UIarrows[slot]->getComponent<UIArrowRestricter>(), nullptr);
    }
    EXPECT_EQ(component<EnemyDetector>("PLAYER/collider").enemyGameObjects.size(), colorSlotNames.size());
}

// Names the cases Level1 and Level2 after the stored level, where GoogleTest would otherwise
// number them 0 and 1.
INSTANTIATE_TEST_SUITE_P(Layouts, BothLayouts, ::testing::Values(1, 2),
                         [](const auto& test) { return "Level" + std::to_string(test.param); });

TEST_F(GameScene, TheBootSceneLeadsIntoTheGameScene) {
    // load() is not used here, as it would go straight to the game scene. Four frames leave the
    // boot scene time to switch over by itself.
    engine.loadSceneNow(bootSceneIndex);
    engine.runFrames(4);
    EXPECT_EQ(engine.activeSceneIndex(), gameSceneIndex);
    EXPECT_NE(scene().find("PLAYER"), nullptr);
}

// A tap on the start band under the crowd starts the match; a drag upward then walks the crowd forward.
TEST_F(GameScene, TheStartControlAndTheStickAreWhereAFingerFindsThem) {
    load(1);
    host::InputModule& input = *host::InputModule::find(engine);
    // Both events come before the frame, so it sees a complete tap at (540, 700), in screen
    // coordinates whose y grows upward.
    input.pointerDown({540.0f, 700.0f});
    input.pointerUp({540.0f, 700.0f});
    engine.runFrame();
    ASSERT_TRUE(GameManager::isGameStarted);
    EXPECT_TRUE(object("Canvas").child(0).activeSelf());
    EXPECT_NE(scene().findObjectOfType<JoystickPositioner>(), nullptr);

    const float startZ = object("PLAYER").transform().position().z;
    // A frame runs between press and drag so that the press point is seen before the finger moves
    // 200 up. One second of holding it there must carry the crowd more than 5 units along z.
    input.pointerDown({540.0f, 400.0f});
    engine.runFrame();
    input.pointerMove({540.0f, 600.0f});
    engine.runFor(1.0);
    EXPECT_GT(object("PLAYER").transform().position().z, startZ + 5.0f);
    input.pointerUp({540.0f, 600.0f});
}

}  // namespace
