/*
 * Forwards on-screen values to the virtual controls, finding the input module anew on each call.
 */
#include "host/input/OnScreenControl.h"

#include "host/input/InputModule.h"

namespace host {

void OnScreenControl::sendValueToControl(Vec2 value) {
    if (InputModule* input = InputModule::find(engine())) input->controls().writeValue(controlPath, value);
}

}  // namespace host
