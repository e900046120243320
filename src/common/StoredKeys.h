#pragma once

// The keys of the game's values in the persistent store (32-bit integers), named once for every reader and writer.
namespace storedKeys {

inline constexpr const char* level = "Level";            // number of the level to play next (absent: 1)
inline constexpr const char* levelLost = "LevelLost";    // layout index of the last lost match (absent: 0)
inline constexpr const char* yearPoints = "YearPoints";  // gems owned (absent: 0)

// Bought upgrade levels (absent: 0).
inline constexpr const char* speed = "Speed";
inline constexpr const char* startYear = "StartYear";
inline constexpr const char* fireRate = "FireRate";

// Provisional prices, read when the shop is created and never written (absent: 1).
inline constexpr const char* speedCost = "SpeedCost";
inline constexpr const char* yearCost = "YearCost";
inline constexpr const char* fireRateCost = "FireRateCost";

inline constexpr const char* coinValues = "CoinValues";  // coins collected in the gun arena over all runs (absent: 0)

// Sound settings, volumes in percent from 0 (silent) to 100 (absent: 100).
inline constexpr const char* musicVolume = "MusicVolume";
inline constexpr const char* effectsVolume = "EffectsVolume";

}  // namespace storedKeys
