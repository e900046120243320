#pragma once
#include "common/Vec2.h"
#include "host/base/Rect.h"

namespace host {

class Canvas;
class GameObject;
class Scene;

// Finds the UI target under a screen point. Candidates are active objects of visible canvases with an active,
// enabled, raycast-target Image and a RectTransform whose screen rectangle, grown by the image's touch margins,
// contains the point, and whose object or an ancestor up to the canvas carries an active, enabled PointerHandler
// (the nearest such object is the target). Images without a handler let the pointer through. Of several
// candidates the one drawn last wins: canvases in drawing order, objects in tree order within a canvas.
class UiRaycaster {
public:
    struct Hit {
        GameObject* target = nullptr;
        Canvas* canvas = nullptr;
    };

    static Hit topmostTarget(const Scene& scene, Vec2 screenPoint);

private:
    static bool hasActiveHandler(const GameObject& object);
    static bool imageContains(const GameObject& object, Rect screenRect, Vec2 screenPoint);
    static GameObject* handlerObject(GameObject& hit, const GameObject& canvasObject);
};

}  // namespace host
