#pragma once
#include <string_view>

// Names of the game's sound clips; the front end synthesises a sound for each name.
namespace sound_names {

inline constexpr std::string_view throwing = "throw";
inline constexpr std::string_view shot = "shot";
inline constexpr std::string_view gem = "gem pickup";
inline constexpr std::string_view campBreak = "camp break thump";
inline constexpr std::string_view powerUp = "power-up chime";

}  // namespace sound_names
