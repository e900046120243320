/*
 * Picks and orders the outermost canvases, and places world-space ones on the screen through their
 * camera.
 */
#include "host/ui/Canvas.h"

#include <algorithm>

#include "host/core/GameObject.h"
#include "host/core/Scene.h"
#include "host/view/Screen.h"

namespace host {

std::vector<Canvas*> Canvas::rootsInDrawOrder(const Scene& scene) {
    std::vector<Canvas*> roots;
    for (Canvas* c : scene.findObjectsOfType<Canvas>()) {
        const GameObject* parent = c->gameObject().parent();
        if (!parent || !parent->getComponentInParent<Canvas>()) roots.push_back(c);
    }
    // A stable sort keeps the scene order of equals: orders 1, 0, 0 become 0, 0, 1 with the two
    // zeros as they were found.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

Camera* Canvas::eventCamera() const {
    if (!isWorldSpace()) return nullptr;
    if (Camera* set = worldCamera.get()) return set;
    return Camera::main(scene());
}

bool Canvas::isVisible() const {
    if (!isWorldSpace()) return true;
    const Camera* camera = eventCamera();
    // A depth of zero or less means that the position is not in front of the camera, where its
    // projection would be meaningless.
    return camera && camera->worldToScreenPoint(transform().position()).z > 0.0f;
}

Rect Canvas::rootArea() const {
    if (!isWorldSpace()) return Screen::of(engine()).rect();
    const Camera* camera = eventCamera();
    if (!camera) return {};
    const Vec3 projected = camera->worldToScreenPoint(transform().position());
    return {projected.x, projected.y, 0.0f, 0.0f};
}

}  // namespace host
