#pragma once
#include <array>
#include <string_view>

// The six crowd colours. A rival crowd's colour name fixes its slot, shared by the leaderboard and the
// off-screen indicators: "Blue" 0, "Green" 1, "Pink" 2, "Purple" 3, "Red" 4, "Yellow" 5.
inline constexpr int colorSlotCount = 6;
inline constexpr std::array<std::string_view, colorSlotCount> colorSlotNames{"Blue",   "Green", "Pink",
                                                                             "Purple", "Red",   "Yellow"};

// The slot of a colour name (exact, case-sensitive match), or -1 for any other name.
int colorSlotOf(std::string_view colorName);
