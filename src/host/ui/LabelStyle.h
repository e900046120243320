#pragma once
#include "common/Color.h"

namespace host {

// Where a label's text sits inside its rectangle.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// How an immediate-mode label is drawn.
struct LabelStyle {
    int fontSize = 14;  // pixels
    Color color = Color::white();
    TextAlignment alignment = TextAlignment::UpperLeft;
};

}  // namespace host
