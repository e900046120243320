#pragma once
#include <string>

#include "common/Color.h"
#include "host/core/Component.h"

namespace host {

// A UI text: what it says, its colour and size. The front end draws it.
class Text : public ComponentOf<Text> {
public:
    std::string text;
    Color color = Color::white();
    float fontSize = 36.0f;
};

}  // namespace host
