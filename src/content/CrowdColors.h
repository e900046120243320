#pragma once
#include <array>

#include "common/Color.h"
#include "common/ColorSlots.h"

// The colours that tell the crowds apart: each rival colour slot ("Blue" 0 ... "Yellow" 5), and the player's cyan.
namespace crowd_colors {

inline constexpr std::array<Color, colorSlotCount> rivals{Color{0.2f, 0.4f, 1.0f},   Color{0.2f, 0.8f, 0.2f},
                                                          Color{1.0f, 0.45f, 0.75f}, Color{0.6f, 0.3f, 0.9f},
                                                          Color{0.9f, 0.15f, 0.15f}, Color{1.0f, 0.9f, 0.1f}};
inline constexpr Color player{0.0f, 1.0f, 1.0f};
// Lighter tints of the rival colours for texts (the leaderboard, year labels), which stay legible on dark plates
// and outlines.
inline constexpr std::array<Color, colorSlotCount> rivalTexts{Color{0.5f, 0.68f, 1.0f},  Color{0.45f, 0.9f, 0.45f},
                                                              Color{1.0f, 0.6f, 0.85f},  Color{0.78f, 0.6f, 1.0f},
                                                              Color{1.0f, 0.48f, 0.45f}, Color{1.0f, 0.92f, 0.3f}};
inline constexpr Color skin{0.96f, 0.8f, 0.66f};

// The colour of the rival crowd named `colorName`, which must be one of the six names, and its text tint.
inline Color ofRival(std::string_view colorName) { return rivals[static_cast<std::size_t>(colorSlotOf(colorName))]; }
inline Color textOfRival(std::string_view colorName) {
    return rivalTexts[static_cast<std::size_t>(colorSlotOf(colorName))];
}

}  // namespace crowd_colors
