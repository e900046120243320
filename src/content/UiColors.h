#pragma once
#include "common/Color.h"

// The interface's colours.
namespace ui_colors {

inline constexpr Color panel{0.08f, 0.1f, 0.16f, 0.85f};
inline constexpr Color frame{0.16f, 0.2f, 0.3f, 0.95f};
inline constexpr Color inset{0.04f, 0.05f, 0.08f, 0.9f};
inline constexpr Color dim{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr Color action{0.2f, 0.72f, 0.35f, 1.0f};
inline constexpr Color tapArea{1.0f, 1.0f, 1.0f, 0.08f};
inline constexpr Color gem{0.2f, 0.95f, 0.8f, 1.0f};
inline constexpr Color lineFrame{0.0f, 0.0f, 0.0f, 0.35f};

}  // namespace ui_colors
