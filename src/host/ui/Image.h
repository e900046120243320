#pragma once
#include "common/Color.h"
#include "host/core/Component.h"
#include "host/base/Margins.h"

namespace host {

// A UI image: colour, fill amount (0..1, e.g. timer bars), and whether and where it takes touches. A pointer hits
// it inside its screen rectangle grown by the touch margins (left, bottom, right, top; negative values shrink it).
class Image : public ComponentOf<Image> {
public:
    Color color = Color::white();
    float fillAmount = 1.0f;
    Margins touchMargins;
    bool raycastTarget = true;  // takes pointer events
};

}  // namespace host
