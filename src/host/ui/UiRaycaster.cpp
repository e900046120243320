/*
 * Tests the rectangles of each visible canvas in drawing order and lets a later hit overwrite an
 * earlier one, so the last one left is the topmost. An image under the point counts only if
 * handlerObject() finds a handler on it or above it; otherwise the earlier target stands. With no
 * hit, both pointers of the result stay null.
 */
#include "host/ui/UiRaycaster.h"

#include "host/core/GameObject.h"
#include "host/core/Scene.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/PointerHandler.h"
#include "host/ui/ScreenRectWalk.h"

namespace host {

UiRaycaster::Hit UiRaycaster::topmostTarget(const Scene& scene, Vec2 screenPoint) {
    Hit topmost;
    for (Canvas* canvas : Canvas::rootsInDrawOrder(scene)) {
        if (!canvas->isVisible()) continue;
        forEachScreenRect(canvas->gameObject(), nullptr, [&](GameObject& object, Rect screenRect) {
            if (imageContains(object, screenRect, screenPoint))
                if (GameObject* target = handlerObject(object, canvas->gameObject())) topmost = {target, canvas};
        });
    }
    return topmost;
}

bool UiRaycaster::hasActiveHandler(const GameObject& object) {
    for (const auto& c : object.components())
        if (c->isActiveAndEnabled() && dynamic_cast<const PointerHandler*>(c.get())) return true;
    return false;
}

bool UiRaycaster::imageContains(const GameObject& object, Rect screenRect, Vec2 screenPoint) {
    const Image* image = object.getComponent<Image>();
    if (!image || !image->raycastTarget || !image->isActiveAndEnabled()) return false;
    return screenRect.grownBy(image->touchMargins).contains(screenPoint);
}

// The canvas object is itself tested before the climb stops, so a handler on it receives hits on
// images below it.
GameObject* UiRaycaster::handlerObject(GameObject& hit, const GameObject& canvasObject) {
    for (GameObject* o = &hit; o; o = o->parent()) {
        if (hasActiveHandler(*o)) return o;
        if (o == &canvasObject) break;
    }
    return nullptr;
}

}  // namespace host
