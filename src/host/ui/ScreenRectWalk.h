#pragma once
#include <cstddef>

#include "host/base/Rect.h"
#include "host/core/GameObject.h"
#include "host/ui/RectTransform.h"

namespace host {

// Calls visit(object, screenRect) for `object` and each of its active descendants, in tree order, that has a
// RectTransform, working each screen rectangle out once from the one above it: `parentScreenRect` is the screen
// rectangle of the nearest RectTransform above `object`, or null to have it looked up. An inactive object is
// passed over with everything below it.
template <class Visit>
void forEachScreenRect(GameObject& object, const Rect* parentScreenRect, Visit&& visit) {
    if (!object.activeSelf()) return;
    Rect own;
    if (const RectTransform* rect = object.getComponent<RectTransform>()) {
        own = parentScreenRect ? rect->screenRectWithin(*parentScreenRect) : rect->screenRect();
        parentScreenRect = &own;
        visit(object, own);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) forEachScreenRect(object.child(i), parentScreenRect, visit);
}

}  // namespace host
