#pragma once
#include "common/Color.h"
#include "host/Component.h"

namespace host {

// A UI image: colour, fill amount (0..1, e.g. timer bars), and the margins by which touches may miss it.
class Image : public ComponentOf<Image> {
public:
    Color color = Color::white();
    float fillAmount = 1.0f;
    float touchMargin = 0.0f;  // pixels around the rectangle that still count as a hit
    bool raycastTarget = true;  // takes pointer events
};

}  // namespace host
