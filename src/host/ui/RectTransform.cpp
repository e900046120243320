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

bool RectTransform::coversScreen() const {
    const Canvas* canvas = gameObject().getComponent<Canvas>();
    return canvas && !canvas->isWorldSpace() && !parentRect();
}

Rect RectTransform::parentArea() const {
    if (const RectTransform* parent = parentRect()) return parent->screenRect();
    const Canvas* canvas = gameObject().getComponentInParent<Canvas>();
    return canvas ? canvas->rootArea() : Screen::of(engine()).rect();
}

Rect RectTransform::placedIn(Vec2 parentSize) const {
    const Vec2 anchorSpan = times(anchorMax - anchorMin, parentSize);
    const Vec2 size = anchorSpan + sizeDelta;
    const Vec2 pivotPoint = times(anchorMin, parentSize) + times(anchorSpan, pivot) + anchoredPosition;
    const Vec2 corner = pivotPoint - times(size, pivot);
    return {corner.x, corner.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    if (coversScreen()) return Screen::of(engine()).rect();
    return placedIn(parentArea().size());
}

Rect RectTransform::screenRect() const {
    if (coversScreen()) return Screen::of(engine()).rect();
    const Rect area = parentArea();
    return placedIn(area.size()).movedBy(area.min());
}

Vec2 RectTransform::screenPosition() const {
    const Rect r = screenRect();
    return r.min() + times(r.size(), pivot);
}

void RectTransform::setScreenPosition(Vec2 screenPoint) { anchoredPosition += screenPoint - screenPosition(); }

Vec2 RectTransform::screenToLocalPoint(Vec2 screenPoint) const { return screenPoint - screenRect().min(); }

}  // namespace host
