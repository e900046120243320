/*
 * Plays the economy in the scene built from the level data: buying upgrades with gems, being
 * refused a buy, and meeting power-ups and chests in a match. The fixture fills the wallet, loads
 * the game scene and runs one frame; the tests then act through simulated taps and read back
 * stored values, labels and object state. A tap runs a frame of its own, so its effect can be
 * checked right after it. The year pop-up test stands apart: it edits a scratch copy of the data
 * and builds a fresh engine for each value.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "common/StoredKeys.h"
#include "common/YearMath.h"
#include "content/GameSetup.h"
#include "crowds/Destructable.h"
#include "economy/BuyButtonFeedback.h"
#include "economy/PlayerPowerUps.h"
#include "economy/PowerUpPickup.h"
#include "economy/SpawnObject.h"
#include "economy/YearPoints.h"
#include "host/DataFolderScratch.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"
#include "host/core/SharedFields.h"
#include "host/input/InputModule.h"
#include "host/store/Store.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "match/GameManager.h"
#include "movement/PlayerController.h"

namespace {

// The game scene built from the repo's level data, with gems in the wallet.
class EconomyBuilderTest : public ::testing::Test {
protected:
    // Shared fields outlive an engine, so they are reset before this one is set up. The gems go
    // into the store before the scene loads, so the menu's first frame already sees 1000. The
    // fixed frame time makes 60 frames one second, which the frame counts below rely on.
    void SetUp() override {
        host::SharedFields::resetAll();
        engine.setFixedFrameTime(1.0f / 60);
        setUpGame(engine, CROWD_CONTENT_DIR);
        engine.store().setInt(storedKeys::yearPoints, 1000);
        engine.loadSceneNow(gameSceneIndex);
        engine.runFrame();
    }

    host::GameObject& menu(const std::string& path) { return *engine.scene().find("Canvas/MainMenu_UI/" + path); }
    // A finger's tap on the middle of `control`, seen at the next frame.
    void tap(const host::GameObject& control) {
        // The tap lands on the middle of the screen rectangle: a control from (100, 200) with size
        // (80, 40) is touched at (140, 220).
        const host::Rect area = control.getComponent<host::RectTransform>()->screenRect();
        const Vec2 centre = area.min() + area.size() * 0.5f;
        host::InputModule& input = *host::InputModule::find(engine);
        input.pointerDown(centre);
        input.pointerUp(centre);
        engine.runFrame();
    }
    SpawnObject& spawner() { return *engine.scene().find("Spawner")->getComponent<SpawnObject>(); }

    host::Engine engine;
};

// The title is tapped first because a key is absent until the first buy; once the button has
// stored a 1, that check could no longer tell the two taps apart. Each first level costs 100, and
// the label then shows 200 for the next one.
TEST_F(EconomyBuilderTest, TheBuyButtonsBuyTheirUpgradeAndTheRestOfAPanelDoesNothing) {
    for (const auto& [panel, key] :
         {std::pair{"Upgrade_Speed", storedKeys::speed}, std::pair{"Upgrade_Year", storedKeys::startYear},
          std::pair{"Upgrade_FireRate", storedKeys::fireRate}}) {
        tap(menu(std::string("Upgrades/") + panel + "/Title"));
        EXPECT_FALSE(engine.store().hasKey(key)) << panel;
        tap(menu(std::string("Upgrades/") + panel + "/Buy"));
        EXPECT_EQ(engine.store().getInt(key, 0), 1) << panel;
        EXPECT_EQ(menu(std::string("Upgrades/") + panel + "/Buy/Label").getComponent<host::Text>()->text, "200");
    }
    EXPECT_EQ(engine.store().getInt(storedKeys::yearPoints, 0), 1000 - 300 + 10);  // the start-year level gives 10 gems
    EXPECT_EQ(menu("Gem_Count/Value").getComponent<host::Text>()->text, "710");
    EXPECT_FALSE(GameManager::isGameStarted);
}

// A price the wallet holds shows in the buying colour, one it does not greyed; a tap on a greyed button buys nothing,
// shakes the button and shows why for a moment.
TEST_F(EconomyBuilderTest, AnUnpaidPriceIsGreyedAndATapOnItShakesTheButtonAndSaysWhy) {
    host::GameObject& buy = menu("Upgrades/Upgrade_Speed/Buy");
    const auto& feedback = *buy.getComponent<BuyButtonFeedback>();
    const host::Text& refused = *menu("Upgrades/Upgrade_Speed/Refused").getComponent<host::Text>();
    EXPECT_EQ(buy.getComponent<host::Image>()->color, feedback.payableFace);
    EXPECT_FALSE(refused.enabled());

    engine.scene().findObjectOfType<YearPoints>()->UsePoints(950);  // 50 gems left, the price is 100
    engine.runFrame();
    EXPECT_EQ(buy.getComponent<host::Image>()->color, feedback.unpayableFace);
    EXPECT_EQ(menu("Upgrades/Upgrade_Speed/Buy/Label").getComponent<host::Text>()->color, feedback.unpayableLabel);

    const float rest = buy.getComponent<host::RectTransform>()->anchoredPosition.x;
    tap(buy);
    engine.runFrames(3);
    EXPECT_FALSE(engine.store().hasKey("Speed")) << "nothing bought";
    EXPECT_TRUE(refused.enabled());
    EXPECT_NE(buy.getComponent<host::RectTransform>()->anchoredPosition.x, rest) << "the button swings";
    // refusedSeconds times 60 is the message's life in frames; the cast drops any fraction of a
    // frame, and the two extra frames cover that. A value of 1.5 would give 92 frames.
    engine.runFrames(static_cast<int>(BuyButtonFeedback::refusedSeconds * 60) + 2);
    EXPECT_FALSE(refused.enabled());
    EXPECT_FLOAT_EQ(buy.getComponent<host::RectTransform>()->anchoredPosition.x, rest) << "and comes to rest";
}

// The menu names the level about to be played, as stored.
TEST_F(EconomyBuilderTest, TheMenuShowsTheLevelNumber) {
    EXPECT_EQ(menu("Level").getComponent<host::Text>()->text, "LEVEL 1");
    engine.store().setInt("Level", 7);
    engine.loadSceneNow(gameSceneIndex);
    engine.runFrame();
    EXPECT_EQ(menu("Level").getComponent<host::Text>()->text, "LEVEL 7");
}

TEST_F(EconomyBuilderTest, TheSpawnerPlacesTheFourPowerUpsAndTheChestsTheDataLists) {
    ASSERT_EQ(spawner().powerups.size(), 4u);
    // A power-up's place in the list equals its type number, which lets a constant such as
    // speedType serve as an index into the list.
    for (std::size_t type = 0; type < spawner().powerups.size(); ++type)
        EXPECT_EQ(spawner().powerups[type]->getComponent<PowerUpPickup>()->powerUpType, static_cast<int>(type));
    ASSERT_EQ(spawner().chest.size(), 2u);
    for (const auto& chest : spawner().chest) EXPECT_NE(chest->getComponentInChildren<Destructable>(true), nullptr);
    EXPECT_EQ(spawner().countPowerUpsObjects.size(), engine.scene().find("PowerUps Spawn Points")->childCount());
    EXPECT_EQ(spawner().countObjects.size(), engine.scene().find("Object Spawn Points")->childCount());
    EXPECT_EQ(engine.scene().find("PLAYER")->getComponent<PlayerPowerUps>()->speedFill.get(),
              engine.scene().find("Canvas")->find("Ingame_UI/Timers/SpeedTimer_Fill")->getComponent<host::Image>());

    tap(menu("TapToStart"));
    ASSERT_TRUE(GameManager::isGameStarted);
    engine.runFor(30.0);
    int placed = 0;
    engine.scene().forEachObject([&placed](host::GameObject& o) {
        // Counts root objects alone, so a pickup or chest held below another object is left out.
        // One that is gone by the end of the thirty seconds does not count either.
        placed += o.parent() == nullptr && (o.getComponent<PowerUpPickup>() || o.name().starts_with("Chest")) ? 1 : 0;
    });
    EXPECT_GE(placed, 4);
}

// Through the physics contact of the crowd's body with the pickup's trigger.
TEST_F(EconomyBuilderTest, APowerUpTouchedByTheCrowdGivesItsBoostAndGoes) {
    tap(menu("TapToStart"));
    host::GameObject& crowd = *engine.scene().find("PLAYER");
    const float baseSpeed = PlayerController::speed;
    host::GameObject& speedUp = engine.scene().instantiate(*spawner().powerups[PowerUpPickup::speedType],
                                                           crowd.transform().position(), Quat::identity());
    // The Ref turns empty once the object is destroyed, whereas the plain reference `speedUp`
    // could not be asked whether it still stands for anything.
    const host::Ref<host::GameObject> pickup = speedUp;
    engine.runFrames(3);
    EXPECT_FALSE(pickup);
    EXPECT_EQ(PlayerController::speed, baseSpeed + 5.0f);
    EXPECT_TRUE(engine.scene().find("Canvas")->find("Ingame_UI/Timers/SpeedTimer_Fill")->activeSelf());
}

// A chest placed during the match is a camp object like those of the layout: the crowd's attack breaks it.
TEST_F(EconomyBuilderTest, AChestPlacedBesideTheCrowdIsBrokenByItsAttack) {
    tap(menu("TapToStart"));
    const Vec3 crowd = engine.scene().find("PLAYER")->transform().position();
    const Vec3 beside{crowd.x + 1.5f, 0.0f, crowd.z};
    host::GameObject& chest = engine.scene().instantiate(*spawner().chest.front(), beside, Quat::identity());
    Destructable* box = chest.getComponentInChildren<Destructable>();
    ASSERT_NE(box, nullptr);
    // The position is the box's centre: one that is 2 high in the world must sit at y 1.
    EXPECT_FLOAT_EQ(box->transform().position().y, box->transform().lossyScale().y * 0.5f);  // stands on the ground
    const host::Ref<Destructable> breakable = box;
    engine.runFor(5.0);
    // A broken chest may be gone already or still be there with its flag set. The Ref is tested
    // first so that an empty one is not followed.
    EXPECT_TRUE(!breakable || breakable->isDestroyed);
}

// The year pop-up announces the years that the year power-up of the level data gives.
TEST(EconomyBuilderYearUp, TheYearPopUpSaysTheYearsTheDataGives) {
    // Three values, one of them with a fraction, show that the text follows the data and is not a
    // fixed wording.
    for (const float addYear : {50.0f, 30.0f, 12.5f}) {
        DataFolderScratch folder;
        // The edit goes into a full copy, so the repo's own data stays as it is and the other
        // files are still there for the setup to read.
        std::filesystem::copy(CROWD_CONTENT_DIR, folder.path(), std::filesystem::copy_options::recursive);
        const std::filesystem::path file = folder.path() / "economy.json";
        nlohmann::json economy = nlohmann::json::parse(DataFolderScratch::read(file));
        economy["powerUps"]["addYear"] = addYear;
        DataFolderScratch::write(file, economy.dump(2));
        // Each pass builds another engine, so the shared fields are reset here as in the fixture's
        // SetUp.
        host::SharedFields::resetAll();
        host::Engine engine;
        setUpGame(engine, folder.path());
        engine.loadSceneNow(gameSceneIndex);
        const host::GameObject* text = engine.scene().find("Canvas")->find("Ingame_UI/Pop Texts/YearUp/Text");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getComponent<host::Text>()->text, "+" + formatYear(addYear) + " YEARS!");
    }
}

}  // namespace
