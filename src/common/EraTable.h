#pragma once
#include <array>
#include <string_view>

// The seven eras a crowd's year passes through, and what its members wear, carry and how they hold it in each.
// Eras are numbered 1 to 7; the name tables below are indexed by era - 1.

inline constexpr int firstEra = 1;
inline constexpr int lastEra = 7;
inline constexpr int eraCount = lastEra - firstEra + 1;
inline constexpr int headAccessoryCount = 5;

// Lower bounds of eras 2 to 7; era 1 holds every year below the first. Each era ends before the next bound.
inline constexpr std::array<float, eraCount - 1> eraLowerBounds{350.0f, 700.0f, 1000.0f, 1500.0f, 2006.0f, 2150.0f};

// Outfit object under each member model.
inline constexpr std::array<std::string_view, eraCount> eraOutfitNames{
    "Out_Caveman.001",     "Out_Viking.001",   "Indian_Equipment.001", "Roman_Outfit.001",
    "Soldier_Uniform.001", "Agent_Outfit.001", "Radiation_Out.001"};
// Weapon object under each member's weapon holder.
inline constexpr std::array<std::string_view, eraCount> eraWeaponNames{"Rock",  "Axe",    "Bow",         "Roman_Spear",
                                                                       "Rifle", "Pistol", "FlameThrower"};
// Animator bool that holds the era's weapon pose.
inline constexpr std::array<std::string_view, eraCount> eraPoseNames{"onThrow", "onThrow",  "onArrow", "onThrow",
                                                                     "onRifle", "onPistol", "onFlame"};
// Head accessories of the player's members, under each member's head holder.
inline constexpr std::array<std::string_view, headAccessoryCount> headAccessoryNames{
    "Viking_Helmet", "Indian_Hat", "Roman_Helmet", "Soldier_Helmet", "Agent_Glass"};

inline constexpr int noHeadAccessory = -1;

// The era (1 to 7) whose year range holds `year`: one more than the number of bounds at or below it.
int eraOfYear(float year);
// Whether `era` is one of the seven eras.
bool isEra(int era);
// Whether the members of `era` fire guns (their attacks sound like shots, not throws).
inline bool isFirearmEra(int era) { return era == 5 || era == 6; }
// Index into headAccessoryNames that eras 2 to 6 show, or noHeadAccessory (era 1 keeps what is shown, the last
// era hides all of them).
int headAccessoryOfEra(int era);
