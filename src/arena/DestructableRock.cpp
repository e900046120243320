/*
 * Replaces the rock with its broken template while C is held; without a template the rock is still
 * removed.
 */
#include "arena/DestructableRock.h"

#include "arena/DeveloperKeys.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"

void DestructableRock::OnUpdate() {
    if (!DeveloperKeys::IsHeld(engine(), host::Key::C)) return;
    if (destroyedRock) scene().instantiate(*destroyedRock, transform().position(), transform().rotation());
    scene().destroy(gameObject());
}
