#pragma once
#include <string>

#include "app/UiPlacement.h"
#include "common/Color.h"
#include "host/base/Rect.h"
#include "host/ui/Image.h"
#include "host/ui/LabelStyle.h"

// One thing the UI pass draws, in logical screen pixels (origin bottom-left): a filled shape over its rectangle,
// or a text placed in its rectangle by the alignment; then moved by its placement (the turns of its rectangle and
// those above it). An outline is an item of its own, drawn first: the shape grown by `grow` pixels, or the text
// repeated around its place at that distance.
struct UiItem {
    enum class Kind { Box, Text };

    Kind kind = Kind::Box;
    host::Rect rect;
    Color color;
    std::string text;
    float fontSize = 0.0f;  // logical pixels
    host::TextAlignment alignment = host::TextAlignment::MiddleCenter;
    UiPlacement placement;
    host::Image::Shape shape = host::Image::Shape::Rectangle;
    float grow = 0.0f;
};
