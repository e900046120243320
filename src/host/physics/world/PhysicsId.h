#pragma once
#include "host/base/SlotId.h"

namespace host {

// Ids of the physics world's entries: a collider, and the rigid body made of one.
using ColliderId = SlotId<struct ColliderIdTag>;
using BodyId = SlotId<struct BodyIdTag>;

}  // namespace host
