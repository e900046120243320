/*
 * Equips a root object for movement, with input and speed on the controller and the collision size
 * on the mover.
 */
#include "content/PlayerBody.h"

#include "content/StickControl.h"
#include "host/input/InputAction.h"
#include "host/physics/CharacterMover.h"
#include "movement/PlayerController.h"

namespace player_body {

void addStickMover(host::GameObject& root, const Size& size) {
    auto& controller = root.addComponent<PlayerController>();
    controller.joystick = host::InputAction::value2D(stickControlPath);
    controller.speedInspector = size.speedInspector;
    auto& mover = root.addComponent<host::CharacterMover>();
    mover.setRadius(size.bodyRadius);
    mover.setHeight(size.bodyHeight);
    // Half the height up puts the body's bottom at the root's origin.
    mover.setCenter({0.0f, size.bodyHeight * 0.5f, 0.0f});
}

}  // namespace player_body
