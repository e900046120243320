/*
 * Checks how CoinPickUp adds touched coins to the stored total, to its own counters and to two
 * optional texts. CoinScene stores the starting total before it adds the component, then runs one
 * frame, after which the total text shows that amount. Tests pass colliders from coin() straight
 * to OnTriggerEnter and read the results. Counters and texts change within the call, but a test
 * that counts the remaining objects runs a frame first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "PropsScene.h"
#include "arena/CoinPickUp.h"
#include "common/StoredKeys.h"
#include "host/physics/Collider.h"
#include "host/physics/SphereCollider.h"
#include "host/store/Store.h"
#include "host/ui/Text.h"

namespace {

using propstest::PropsScene;

// The arena player with CoinPickUp, the coin total "CoinValue" with its text on a child, and a level coin text.
struct CoinScene : PropsScene {
    CoinScene(bool withTotal, bool withLevelText, int storedCoins) {
        if (withTotal) totalText = &object("Amount", {}, &object("CoinValue")).addComponent<host::Text>();
        engine.store().setInt(storedKeys::coinValues, storedCoins);
        pickUp = &object("Player").addComponent<CoinPickUp>();
        if (withLevelText) {
            levelText = &object("Level coins").addComponent<host::Text>();
            // Only the level text is linked by hand. Nothing here links the total text, so leaving
            // out the CoinValue object is enough to test its absence.
            pickUp->currentLevelCoinText = *levelText;
        }
        engine.runFrame();
    }

    host::Collider& coin(const std::string& tag = "Coin") {
        host::GameObject& created = object("coin");
        created.setTag(tag);
        return created.addComponent<host::SphereCollider>();
    }
    // The fallback of -1 keeps a missing entry apart from a stored 0.
    int stored() { return engine.store().getInt(storedKeys::coinValues, -1); }

    CoinPickUp* pickUp = nullptr;
    host::Text* totalText = nullptr;
    host::Text* levelText = nullptr;
};

TEST(CoinPickUpTest, ThreeCoinsOnTopOfTenAreStoredAndShownAsTotalAndLevelCount) {
    CoinScene world(true, true, 10);
    EXPECT_EQ(world.totalText->text, "10");
    for (int i = 0; i < 3; ++i) {
        world.pickUp->OnTriggerEnter(world.coin());
        world.engine.runFrame();
    }
    EXPECT_EQ(world.count("coin"), 0);
    EXPECT_EQ(world.stored(), 13);
    EXPECT_EQ(world.pickUp->currentCoin, 13);
    EXPECT_EQ(world.totalText->text, "13");
    // The level count starts at zero whatever was stored: 10 + 3 gives a total of 13 but a level
    // count of 3.
    EXPECT_EQ(world.levelText->text, "You won \n3");
}

TEST(CoinPickUpTest, WithoutTheTextsCoinsAreStillCountedAndStored) {
    const struct {
        const char* name;
        bool withTotal, withLevelText;
    } cases[] = {{"no CoinValue", false, true}, {"no level text", true, false}, {"neither", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CoinScene world(c.withTotal, c.withLevelText, 0);
        world.pickUp->OnTriggerEnter(world.coin());
        world.pickUp->OnTriggerEnter(world.coin());
        EXPECT_EQ(world.stored(), 2);
        EXPECT_EQ(world.pickUp->currentLevelCoin, 2);
        if (c.withLevelText) {
            EXPECT_EQ(world.levelText->text, "You won \n2");
        }
    }
}

TEST(CoinPickUpTest, ACoinTouchingTwiceInOneStepCountsOnceAndOtherObjectsNotAtAll) {
    CoinScene world(true, false, 0);
    host::Collider& coin = world.coin();
    world.pickUp->OnTriggerEnter(coin);
    // No frame runs between the two calls, so the component itself has to recognise the coin it
    // has already counted.
    world.pickUp->OnTriggerEnter(coin);
    world.pickUp->OnTriggerEnter(world.coin("SpeedUp"));
    world.engine.runFrame();
    EXPECT_EQ(world.stored(), 1);
    EXPECT_EQ(world.count("coin"), 1) << "the other object stays";
}

// The total stops at the top of the int range, as the gem wallet does.
TEST(CoinPickUpTest, TheTotalIsHeldAtTheTopOfTheRange) {
    CoinScene world(true, true, INT_MAX - 1);
    // The first coin brings the total to INT_MAX and the second would overflow it. The total stays
    // there, while the level count still goes on to 2.
    for (int i = 0; i < 2; ++i) world.pickUp->OnTriggerEnter(world.coin());
    EXPECT_EQ(world.stored(), INT_MAX);
    EXPECT_EQ(world.totalText->text, std::to_string(INT_MAX));
    EXPECT_EQ(world.levelText->text, "You won \n2");
}

}  // namespace
