#pragma once
#include "common/Vec3.h"

namespace host {

// Outcome of moving a character collider.
struct CharacterMove {
    Vec3 position;          // new position of the collider's object
    bool grounded = false;  // standing on ground (surface normal mostly up) just below
};

}  // namespace host
