#pragma once
#include "common/Color.h"
#include "host/base/Margins.h"
#include "host/core/Component.h"

namespace host {

// A UI image: colour, fill amount (0..1, e.g. timer bars), and whether and where it takes touches. A pointer hits
// it inside its screen rectangle grown by the touch margins (left, bottom, right, top; negative values shrink it).
// The front end draws it as its shape, fitted to its rectangle and pointing along its x axis, with an outline
// (optional) that lies outside the shape and is not cut by the fill amount (a timer bar's outline is its track).
class Image : public ComponentOf<Image> {
public:
    enum class Shape { Rectangle, Disc, Ring, Triangle, Diamond, Arrow, Chevron };

    Color color = Color::white();
    float fillAmount = 1.0f;
    Margins touchMargins;
    bool raycastTarget = true;  // takes pointer events
    Shape shape = Shape::Rectangle;
    Color outlineColor{0.0f, 0.0f, 0.0f, 0.0f};  // none while transparent
    float outlineWidth = 0.0f;                   // pixels
};

}  // namespace host
