#pragma once
#include "common/Vec2.h"
#include "host/base/Rect.h"
#include "host/core/Component.h"

namespace host {

// An anchored rectangle in screen pixels (origin bottom-left). Its parent is the nearest ancestor RectTransform,
// or else the area of its canvas (the whole screen for an overlay or when there is no canvas).
// Anchors are fractions of the parent rectangle; anchoredPosition places the pivot relative to the anchor point
// (the anchors blended by the pivot); sizeDelta is what the size adds to the distance between the anchors.
// With both anchors at the bottom-left corner of a full-screen parent, the anchored position is a screen position.
// The top rectangle of a screen-overlay canvas always covers the whole screen, whatever its fields say.
class RectTransform : public ComponentOf<RectTransform> {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100.0f, 100.0f};

    // Nearest ancestor RectTransform, or null.
    RectTransform* parentRect() const;
    // In the parent's space: relative to the bottom-left corner of the parent rectangle.
    Rect rect() const;
    Rect screenRect() const;
    // The screen rectangle of a RectTransform that has a parent, given the parent's screen rectangle (a walk down
    // the tree computes each rectangle once); the same value as screenRect.
    Rect screenRectWithin(Rect parentScreenRect) const;

    // The pivot's screen position; setting it moves anchoredPosition.
    Vec2 screenPosition() const;
    void setScreenPosition(Vec2 screenPoint);
    // A screen point relative to this rectangle's bottom-left corner.
    Vec2 screenToLocalPoint(Vec2 screenPoint) const;

private:
    // What a RectTransform without a parent is placed in: its canvas's area, or the screen without a canvas.
    Rect canvasArea() const;
    Rect placedIn(Vec2 parentSize) const;
    // For a RectTransform without a parent: it is the top of a screen-overlay canvas.
    bool coversScreen() const;
};

}  // namespace host
