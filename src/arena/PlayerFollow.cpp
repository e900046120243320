/*
 * Copies the player's position, but not its rotation, at each physics step.
 */
#include "arena/PlayerFollow.h"

#include "host/core/Scene.h"

void PlayerFollow::OnFirstFrame() { player = scene().findWithTag("Player"); }

void PlayerFollow::OnPhysicsStep() {
    if (player) transform().setPosition(player->transform().position());
}
