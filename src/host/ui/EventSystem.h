#pragma once
#include <vector>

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
// pressed; there is no drag threshold. A target destroyed or deactivated meanwhile receives nothing more. A drag
// finds the target under the pointer only when a handler of the pressed target reads it (see PointerHandler).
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

    // Without the target under the pointer, which each event sets as it needs.
    PointerEventData eventData(Vec2 position) const;
    // A handler of the target as the event is sent. Handlers may add or remove components while they run: each
    // is checked through its handle before its call.
    struct Receiver {
        Ref<Component> component;
        PointerHandler* handler;  // the same component; used only while the handle finds it
    };

    static std::vector<Receiver> receiversOf(const Ref<GameObject>& target);
    static void send(const std::vector<Receiver>& receivers, Hook hook, const PointerEventData& data);

    bool isPressed_ = false;
    Ref<GameObject> pressedTarget_;
    Ref<Camera> pressCamera_;
    Vec2 pressPosition_;
    Vec2 lastPosition_;
};

}  // namespace host
