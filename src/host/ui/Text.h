#pragma once
#include <string>

#include "common/Color.h"
#include "host/core/Component.h"

namespace host {

// A UI text: what it says, its colour and size, and an optional outline around its letters (none while
// transparent), which keeps it legible over anything behind it. The front end draws it.
class Text : public ComponentOf<Text> {
public:
    std::string text;
    Color color = Color::white();
    float fontSize = 36.0f;
    Color outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace host
