/*
 * Turns raw pointer positions into handler calls on the object that was pressed. A press stores
 * its target, camera and position; moves and the release build their event data from that state
 * and go to the same target. Each event first collects the target's handlers, then calls them one
 * by one.
 */
#include "host/ui/EventSystem.h"

#include <algorithm>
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
    // Set before the event data is built, so a press has a zero delta.
    lastPosition_ = position;
    PointerEventData data = eventData(position);
    data.setTargetUnderPointer(hit.target);
    send(receiversOf(pressedTarget_), &PointerHandler::OnPointerDown, data);
}

void EventSystem::pointerMove(const Scene& scene, Vec2 position) {
    if (!isPressed_ || position == lastPosition_) {
        lastPosition_ = position;
        return;
    }
    const std::vector<Receiver> receivers = receiversOf(pressedTarget_);
    // Built before `lastPosition_` moves on, because the delta is taken from it: (10, 5) to (13,
    // 5) gives (3, 0).
    PointerEventData data = eventData(position);
    if (std::ranges::any_of(receivers, [](const Receiver& r) { return r.handler->readsTargetUnderPointerOnDrag(); }))
        data.setTargetUnderPointer(UiRaycaster::topmostTarget(scene, position).target);
    lastPosition_ = position;
    send(receivers, &PointerHandler::OnDrag, data);
}

void EventSystem::pointerUp(const Scene& scene, Vec2 position) {
    if (!isPressed_) return;
    PointerEventData data = eventData(position);
    data.setTargetUnderPointer(UiRaycaster::topmostTarget(scene, position).target);
    // The target is copied and the state reset before sending, so handlers run with no press in
    // progress. The event data comes earlier because it needs the press camera.
    const Ref<GameObject> target = pressedTarget_;
    reset();
    lastPosition_ = position;
    send(receiversOf(target), &PointerHandler::OnPointerUp, data);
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

std::vector<EventSystem::Receiver> EventSystem::receiversOf(const Ref<GameObject>& target) {
    std::vector<Receiver> receivers;
    const GameObject* object = target.get();
    if (!object) return receivers;
    for (const auto& c : object->components())
        if (auto* handler = dynamic_cast<PointerHandler*>(c.get())) receivers.push_back({c.get(), handler});
    return receivers;
}

void EventSystem::send(const std::vector<Receiver>& receivers, Hook hook, const PointerEventData& data) {
    for (const Receiver& receiver : receivers) {
        const Component* c = receiver.component.get();
        // Checked per call, since an earlier handler may have destroyed or disabled this one.
        if (!c || !c->isActiveAndEnabled()) continue;
        (receiver.handler->*hook)(&data);
    }
}

}  // namespace host
