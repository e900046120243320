#include "host/ui/UiRaycaster.h"

#include "host/core/GameObject.h"
#include "host/core/Scene.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/PointerHandler.h"
#include "host/ui/RectTransform.h"

namespace host {

UiRaycaster::Hit UiRaycaster::topmostTarget(const Scene& scene, Vec2 screenPoint) {
    Hit topmost;
    for (Canvas* canvas : Canvas::rootsInDrawOrder(scene)) {
        if (!canvas->isVisible()) continue;
        GameObject& canvasObject = canvas->gameObject();
        canvasObject.forEachInTree(
            [&](GameObject& o) {
                if (!imageContains(o, screenPoint)) return;
                if (GameObject* target = handlerObject(o, canvasObject)) topmost = {target, canvas};
            },
            false);
    }
    return topmost;
}

bool UiRaycaster::hasActiveHandler(const GameObject& object) {
    for (const auto& c : object.components())
        if (c->isActiveAndEnabled() && dynamic_cast<const PointerHandler*>(c.get())) return true;
    return false;
}

bool UiRaycaster::imageContains(const GameObject& object, Vec2 screenPoint) {
    const Image* image = object.getComponent<Image>();
    const RectTransform* rect = object.getComponent<RectTransform>();
    if (!image || !rect || !image->raycastTarget || !image->isActiveAndEnabled()) return false;
    return rect->screenRect().grownBy(image->touchMargins).contains(screenPoint);
}

GameObject* UiRaycaster::handlerObject(GameObject& hit, const GameObject& canvasObject) {
    for (GameObject* o = &hit; o; o = o->parent()) {
        if (hasActiveHandler(*o)) return o;
        if (o == &canvasObject) break;
    }
    return nullptr;
}

}  // namespace host
