/*
 * Answers key queries through the engine's input module: one for the frame of the press, one for
 * holding. Without the module both return false.
 */
#include "arena/DeveloperKeys.h"

#include "host/input/InputModule.h"

bool DeveloperKeys::WentDown(const host::Engine& engine, host::Key key) {
    const host::InputModule* input = host::InputModule::find(engine);
    return input && input->keyboard().wasPressedThisFrame(key);
}

bool DeveloperKeys::IsHeld(const host::Engine& engine, host::Key key) {
    const host::InputModule* input = host::InputModule::find(engine);
    return input && input->keyboard().isPressed(key);
}
