#include "host/ui/EventSystem.h"

#include <vector>

#include "host/ui/Canvas.h"
#include "host/ui/UiRaycaster.h"

namespace host {

void EventSystem::pointerDown(const Scene& scene, Vec2 position) {
    if (isPressed_) pointerUp(scene, position);  // a release the front end never reported
    const UiRaycaster::Hit hit = UiRaycaster::topmostTarget(scene, position);
    isPressed_ = true;
    pressedTarget_ = hit.target;
    pressCamera_ = hit.canvas ? hit.canvas->eventCamera() : nullptr;
    pressPosition_ = position;
    lastPosition_ = position;
    PointerEventData data = eventData(position);
    data.setTargetUnderPointer(hit.target);
    send(pressedTarget_, &PointerHandler::OnPointerDown, data);
}

void EventSystem::pointerMove(const Scene& scene, Vec2 position) {
    if (!isPressed_ || position == lastPosition_) {
        lastPosition_ = position;
        return;
    }
    PointerEventData data = eventData(position);
    if (dragReadsTarget(pressedTarget_)) data.setTargetUnderPointer(UiRaycaster::topmostTarget(scene, position).target);
    lastPosition_ = position;
    send(pressedTarget_, &PointerHandler::OnDrag, data);
}

void EventSystem::pointerUp(const Scene& scene, Vec2 position) {
    if (!isPressed_) return;
    PointerEventData data = eventData(position);
    data.setTargetUnderPointer(UiRaycaster::topmostTarget(scene, position).target);
    const Ref<GameObject> target = pressedTarget_;
    reset();
    lastPosition_ = position;
    send(target, &PointerHandler::OnPointerUp, data);
}

void EventSystem::reset() {
    isPressed_ = false;
    pressedTarget_.reset();
    pressCamera_.reset();
}

PointerEventData EventSystem::eventData(Vec2 position) const {
    PointerEventData data;
    data.position = position;
    data.delta = position - lastPosition_;
    data.pressPosition = pressPosition_;
    data.pressCamera = pressCamera_;
    return data;
}

bool EventSystem::dragReadsTarget(const Ref<GameObject>& target) {
    const GameObject* object = target.get();
    if (!object) return false;
    for (const auto& c : object->components())
        if (const auto* handler = dynamic_cast<const PointerHandler*>(c.get());
            handler && handler->readsTargetUnderPointerOnDrag())
            return true;
    return false;
}

void EventSystem::send(const Ref<GameObject>& target, Hook hook, const PointerEventData& data) {
    const GameObject* object = target.get();
    if (!object) return;
    // Handlers may add or remove components while they run; walk a snapshot and check each before the call.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : object->components())
        if (dynamic_cast<PointerHandler*>(c.get())) receivers.emplace_back(c.get());
    for (const Ref<Component>& receiver : receivers) {
        Component* c = receiver.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        (dynamic_cast<PointerHandler*>(c)->*hook)(&data);
    }
}

}  // namespace host
