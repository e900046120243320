#pragma once
#include <cstddef>

// The moments of play that FeedbackSounds gives a sound of their own (the gem, camp-break and power-up sounds are
// SoundPlayer's, the crowds' strikes their detectors').
enum class SoundMoment {
    Tap,              // a menu or end-screen control is pressed
    Purchase,         // an upgrade is bought
    PurchaseRefused,  // a buy control is pressed without the gems (or at the top level)
    MatchStart,       // the tap that starts the match
    StrikeHit,        // the player's strike lands on a rival crowd
    PlayerHit,        // a rival's strike lands on the player's crowd
    RivalEliminated,  // a rival crowd is wiped out
    AllyRecruited,    // the player's crowd takes in allies
    PowerUpEnded,     // a timed boost runs out
    NewEra,           // the player's crowd reaches a new era
    Win,
    Loss,
    ArenaShot,       // a gun is fired in the gun arena
    ArenaHit,        // a shot lands
    ArenaKnockOut,   // a rival is knocked out
    ArenaCoin,       // a coin is picked up
    ArenaExplosion,  // a prop blows up
    ArenaPickup,     // a weapon, armour or speed pickup is taken
};

inline constexpr std::size_t soundMomentCount = static_cast<std::size_t>(SoundMoment::ArenaPickup) + 1;
