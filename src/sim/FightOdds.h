#pragma once

// What the bot expects of a fight between its crowd and one rival crowd when both stand in each other's range:
// each side strikes once per attack interval, a strike lands a quarter of the interval after it starts, takes the
// striker's year gain (truncated) from the victim's live points and adds it to the striker's year.
class FightOdds {
public:
    // One side of a fight, as its components show it.
    struct Side {
        float year = 0.0f;
        int livePoints = 0;
        float attackInterval = 3.0f;   // seconds between two strikes
        float yearThreshold = 500.0f;  // flat gain below this year, a percentage of the year from there on
        float flatGain = 50.0f;
        float percentGain = 10.0f;
    };

    struct Outcome {
        bool playerWins = false;
        int playerPointsLeft = 0;  // the player's live points when the fight ends
    };

    // Plays the fight out strike by strike. Strikes landing at the same moment count the rival's first, so a
    // tie is a loss; a fight that neither side can end is a loss too.
    static Outcome duel(Side player, Side rival);

private:
    // Lands one strike of `striker` on `victim`; true when the victim has no live points left.
    static bool strike(Side& striker, Side& victim);
};
