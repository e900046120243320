/*
 * Constant colours shared by the interface code, given as red, green, blue and opacity from 0 to
 * 1.
 */
#pragma once
#include "common/Color.h"

// The interface's colours.
namespace ui_colors {

inline constexpr Color panel{0.08f, 0.1f, 0.16f, 0.85f};
// Has the panel's tint; only the opacity rises, from 0.85 to 0.97.
inline constexpr Color popup{0.08f, 0.1f, 0.16f, 0.97f};  // end screens: the match behind stays out of the way
inline constexpr Color frame{0.16f, 0.2f, 0.3f, 0.95f};
inline constexpr Color inset{0.04f, 0.05f, 0.08f, 0.9f};
inline constexpr Color dim{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr Color action{0.1f, 0.5f, 0.2f, 1.0f};
inline constexpr Color unaffordable{0.24f, 0.25f, 0.28f, 1.0f};
inline constexpr Color unaffordableText{0.78f, 0.78f, 0.8f, 1.0f};
inline constexpr Color outline{0.04f, 0.04f, 0.07f, 1.0f};
inline constexpr Color refusedText{1.0f, 0.45f, 0.4f, 1.0f};
inline constexpr Color mutedText{0.72f, 0.76f, 0.85f, 1.0f};
inline constexpr Color levelText{1.0f, 0.85f, 0.3f, 1.0f};
// Shares its tint with inset and lineFrame, whose opacities are 0.9 and 0.8.
inline constexpr Color tapArea{0.04f, 0.05f, 0.08f, 0.55f};
inline constexpr Color gem{0.2f, 0.95f, 0.8f, 1.0f};
inline constexpr Color lineFrame{0.04f, 0.05f, 0.08f, 0.8f};

}  // namespace ui_colors
