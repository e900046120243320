#pragma once
#include <string>

#include "app/UiPlacement.h"
#include "common/Color.h"
#include "host/ui/LabelStyle.h"
#include "host/base/Rect.h"

// One thing the UI pass draws, in logical screen pixels (origin bottom-left): a filled box, or a text placed in
// its rectangle by the alignment; then moved by its placement (the turns of its rectangle and those above it).
struct UiItem {
    enum class Kind { Box, Text };

    Kind kind = Kind::Box;
    host::Rect rect;
    Color color;
    std::string text;
    float fontSize = 0.0f;  // logical pixels
    host::TextAlignment alignment = host::TextAlignment::MiddleCenter;
    UiPlacement placement;
};
