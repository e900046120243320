#include <gtest/gtest.h>

#include "sim/FightOdds.h"

namespace {

FightOdds::Side side(float year, int livePoints, float attackInterval = 3.0f) {
    FightOdds::Side fighter;
    fighter.year = year;
    fighter.livePoints = livePoints;
    fighter.attackInterval = attackInterval;
    return fighter;
}

TEST(FightOddsTest, PlaysTheFightOutStrikeByStrike) {
    const struct {
        const char* name;
        FightOdds::Side player;
        FightOdds::Side rival;
        bool playerWins;
        int playerPointsLeft;
    } cases[] = {
        // Equal strikes land together; the rival's counts first, so an even fight is lost.
        {"even fight", side(100, 300), side(100, 300), false, 0},
        {"one member more", side(100, 400), side(100, 300), true, 100},
        {"twice the fire rate", side(100, 300, 1.5f), side(100, 300), true, 150},
        // From year 500 on a strike takes 10 % of the year: two strikes of 100 beat three of 50.
        {"older crowd", side(1000, 150), side(100, 200), true, 50},
        {"older crowd with too few points", side(1000, 100), side(100, 200), false, 0},
        {"a side that never strikes", side(100, 300, 0.0f), side(100, 300), false, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FightOdds::Outcome outcome = FightOdds::duel(c.player, c.rival);
        EXPECT_EQ(outcome.playerWins, c.playerWins);
        EXPECT_EQ(outcome.playerPointsLeft, c.playerPointsLeft);
    }
}

}  // namespace
