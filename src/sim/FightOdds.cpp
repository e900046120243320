#include "sim/FightOdds.h"

#include "common/YearMath.h"
#include "crowds/LivePoints.h"

namespace {
constexpr float landingShare = 0.25f;  // share of the interval between a strike and its effect
constexpr int maximumStrikes = 1000;   // a fight longer than this is taken as one the player cannot win
}  // namespace

FightOdds::Outcome FightOdds::duel(Side player, Side rival) {
    if (player.attackInterval <= 0.0f || rival.attackInterval <= 0.0f) return {false, player.livePoints};
    double playerLands = landingShare * player.attackInterval;
    double rivalLands = landingShare * rival.attackInterval;
    for (int strikes = 0; strikes < maximumStrikes; ++strikes) {
        if (rivalLands <= playerLands) {
            if (strike(rival, player)) return {false, player.livePoints};
            rivalLands += rival.attackInterval;
        } else {
            if (strike(player, rival)) return {true, player.livePoints};
            playerLands += player.attackInterval;
        }
    }
    return {false, player.livePoints};
}

bool FightOdds::strike(Side& striker, Side& victim) {
    const float gain = yearGain(striker.year, striker.yearThreshold, striker.flatGain, striker.percentGain);
    victim.livePoints = livePointsAfterHit(victim.livePoints, gain);
    striker.year += gain;
    return victim.livePoints <= 0;
}
