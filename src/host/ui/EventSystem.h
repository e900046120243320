#pragma once
#include "common/Vec2.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/PointerHandler.h"

namespace host {

class Scene;

// Routes the primary pointer to the UI: a press goes to the topmost target under it (see UiRaycaster); that
// target then receives every drag and the release of the press, wherever the pointer is. Each event goes to all
// active, enabled PointerHandler components of the target object. A drag is a move by a non-zero distance while
// pressed; there is no drag threshold. A target destroyed or deactivated meanwhile receives nothing more.
class EventSystem {
public:
    void pointerDown(const Scene& scene, Vec2 position);
    void pointerMove(const Scene& scene, Vec2 position);
    void pointerUp(const Scene& scene, Vec2 position);
    // Forgets a press in progress without telling its target (a scene is being unloaded).
    void reset();

    // The object that received the press in progress; missing when there is none or it is gone.
    const Ref<GameObject>& pressedTarget() const { return pressedTarget_; }

private:
    using Hook = void (PointerHandler::*)(const PointerEventData*);

    PointerEventData eventData(Vec2 position, GameObject* targetUnderPointer) const;
    static void send(const Ref<GameObject>& target, Hook hook, const PointerEventData& data);

    bool isPressed_ = false;
    Ref<GameObject> pressedTarget_;
    Ref<Camera> pressCamera_;
    Vec2 pressPosition_;
    Vec2 lastPosition_;
};

}  // namespace host
