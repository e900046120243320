#pragma once
#include <array>
#include <string_view>

// Names of the game's sound clips and music loops; the front end synthesises the sound of each name.
namespace sound_names {

// The crowds' strikes.
inline constexpr std::string_view throwing = "throw";
inline constexpr std::string_view shot = "shot";
// The sound player's clips.
inline constexpr std::string_view gem = "gem pickup";
inline constexpr std::string_view campBreak = "camp break thump";
inline constexpr std::string_view powerUp = "power-up chime";
// The other moments of a match and of the menus.
inline constexpr std::string_view tap = "interface tap";
inline constexpr std::string_view purchase = "purchase";
inline constexpr std::string_view purchaseRefused = "purchase refused";
inline constexpr std::string_view matchStart = "match start";
inline constexpr std::string_view strikeHit = "strike hit";
inline constexpr std::string_view playerHit = "player hit";
inline constexpr std::string_view rivalEliminated = "rival eliminated";
inline constexpr std::string_view allyRecruited = "ally recruited";
inline constexpr std::string_view powerUpEnded = "power-up ended";
inline constexpr std::string_view newEra = "new era";
inline constexpr std::string_view win = "win";
inline constexpr std::string_view loss = "loss";
// The gun arena's moments.
inline constexpr std::string_view arenaShot = "arena shot";
inline constexpr std::string_view arenaHit = "arena hit";
inline constexpr std::string_view arenaKnockOut = "arena knock-out";
inline constexpr std::string_view arenaCoin = "arena coin";
inline constexpr std::string_view arenaExplosion = "arena explosion";
inline constexpr std::string_view arenaPickup = "arena pickup";

// Every one-shot clip above.
inline constexpr auto clips = std::to_array<std::string_view>({
    throwing,        shot,        gem,       campBreak, powerUp,         tap,           purchase,
    purchaseRefused, matchStart,  strikeHit, playerHit, rivalEliminated, allyRecruited, powerUpEnded,
    newEra,          win,         loss,      arenaShot, arenaHit,        arenaKnockOut, arenaCoin,
    arenaExplosion,  arenaPickup,
});

// Music loops.
inline constexpr std::string_view menuMusic = "menu music";
inline constexpr std::string_view matchMusic = "match music";
inline constexpr std::string_view arenaMusic = "arena music";
inline constexpr auto music = std::to_array<std::string_view>({menuMusic, matchMusic, arenaMusic});

}  // namespace sound_names
