#pragma once

// Keys of the persistent store that hold the player's sound settings: volumes in percent, 0 (silent) to 100.
namespace sound_store_keys {

inline constexpr const char* musicVolume = "MusicVolume";
inline constexpr const char* effectsVolume = "EffectsVolume";
inline constexpr int fullVolume = 100;  // when a key is absent

}  // namespace sound_store_keys
