#pragma once
#include "host/core/GameObject.h"

// The player's body as both modes build it: the stick-driven controller on a character mover of the content's size.
namespace player_body {

struct Size {
    float speedInspector = 1.0f;  // the controller's speed factor
    float bodyRadius = 0.5f;
    float bodyHeight = 2.0f;
};

void addStickMover(host::GameObject& root, const Size& size);

}  // namespace player_body
