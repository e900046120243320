/*
 * Schedules the delayed removal of its own object at the first frame.
 */
#include "arena/DestroyObject.h"

#include "host/core/Scene.h"

namespace {
constexpr float removeAfterSeconds = 2.0f;
}

void DestroyObject::OnFirstFrame() { scene().destroy(gameObject(), removeAfterSeconds); }
