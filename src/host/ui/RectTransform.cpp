/*
 * Resolves anchored rectangles by recursion: screenRect() climbs through parentRect() to the
 * topmost RectTransform. On the way back each level is placed in the size of the one above and
 * shifted by that one's corner. Nothing is kept between calls, so a changed field shows at once
 * and each call repeats the climb.
 */
#include "host/ui/RectTransform.h"

#include "host/core/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/view/Screen.h"

namespace host {
namespace {
Vec2 times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

RectTransform* RectTransform::parentRect() const {
    const GameObject* parent = gameObject().parent();
    return parent ? parent->getComponentInParent<RectTransform>() : nullptr;
}

Rect RectTransform::canvasArea() const {
    const Canvas* canvas = gameObject().getComponentInParent<Canvas>();
    return canvas ? canvas->rootArea() : Screen::of(engine()).rect();
}

bool RectTransform::coversScreen() const {
    const Canvas* canvas = gameObject().getComponent<Canvas>();
    return canvas && !canvas->isWorldSpace();
}

// Example along one axis: parent size 1000, anchors 0 and 1, sizeDelta -100, pivot 0.5 and
// anchoredPosition 0 give a span of 1000, a size of 900, a pivot point at 500 and a corner at 50.
Rect RectTransform::placedIn(Vec2 parentSize) const {
    const Vec2 anchorSpan = times(anchorMax - anchorMin, parentSize);
    const Vec2 size = anchorSpan + sizeDelta;
    const Vec2 pivotPoint = times(anchorMin, parentSize) + times(anchorSpan, pivot) + anchoredPosition;
    const Vec2 corner = pivotPoint - times(size, pivot);
    return {corner.x, corner.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    // The parent comes first, so a canvas nested under another RectTransform is placed by its
    // anchors and does not cover the screen.
    if (const RectTransform* parent = parentRect()) return placedIn(parent->screenRect().size());
    if (coversScreen()) return Screen::of(engine()).rect();
    return placedIn(canvasArea().size());
}

Rect RectTransform::screenRect() const {
    if (const RectTransform* parent = parentRect()) return screenRectWithin(parent->screenRect());
    if (coversScreen()) return Screen::of(engine()).rect();
    return screenRectWithin(canvasArea());
}

Rect RectTransform::screenRectWithin(Rect parentScreenRect) const {
    return placedIn(parentScreenRect.size()).movedBy(parentScreenRect.min());
}

Vec2 RectTransform::screenPosition() const {
    const Rect r = screenRect();
    return r.min() + times(r.size(), pivot);
}

// The pivot moves one for one with anchoredPosition, so adding the remaining screen distance is
// enough.
void RectTransform::setScreenPosition(Vec2 screenPoint) { anchoredPosition += screenPoint - screenPosition(); }

Vec2 RectTransform::screenToLocalPoint(Vec2 screenPoint) const { return screenPoint - screenRect().min(); }

}  // namespace host
