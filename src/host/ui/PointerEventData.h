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
    Ref<Camera> pressCamera;             // camera of the canvas pressed on; none for a screen overlay
    Ref<GameObject> targetUnderPointer;  // the target the pointer is over now; none if it is over no target

    // The data itself; throws std::invalid_argument when it is missing.
    static const PointerEventData& require(const PointerEventData* data);
};

}  // namespace host
