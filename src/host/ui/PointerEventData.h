#pragma once
#include "common/Vec2.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/view/Camera.h"

namespace host {

// What a pointer event tells its handler; positions in screen pixels, origin bottom-left.
struct PointerEventData {
    Vec2 position;
    Vec2 delta;          // movement since the previous event of this pointer
    Vec2 pressPosition;  // where the pointer went down
    int pointerId = 0;
    Ref<Camera> pressCamera;  // camera of the canvas pressed on; none for a screen overlay

    // The target the pointer was over when the event was sent; none if it was over no target. Throws
    // std::logic_error on a drag whose handlers did not ask for it (PointerHandler::readsTargetUnderPointerOnDrag).
    const Ref<GameObject>& targetUnderPointer() const;
    void setTargetUnderPointer(Ref<GameObject> target);

    // The data itself; throws std::invalid_argument when it is missing.
    static const PointerEventData& require(const PointerEventData* data);

private:
    Ref<GameObject> targetUnderPointer_;
    bool targetFound_ = false;
};

}  // namespace host
