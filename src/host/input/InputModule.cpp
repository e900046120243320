/*
 * Runs the input stage: enabled actions are evaluated once on the state left since the last frame,
 * then again after each queued event has reached the controls and, for pointer events, the UI.
 * Callers get the module through install, which reuses one already present.
 */
#include "host/input/InputModule.h"

#include <memory>

#include "host/core/Engine.h"
#include "host/input/InputAction.h"
#include "host/ui/ImmediateGui.h"

namespace host {

InputModule* InputModule::find(const Engine& engine) { return engine.module<InputModule>(); }

InputModule& InputModule::install(Engine& engine) {
    if (InputModule* existing = find(engine)) return *existing;
    return engine.addModule(std::make_unique<InputModule>(engine));
}

void InputModule::processInput() {
    controls_.keyboard().beginFrame();
    // Also gives newly enabled buttons their baseline before this frame's events, so a press
    // queued now still counts.
    actions_.evaluateAll(controls_);
    // Handlers may queue further events; those wait for the next frame.
    const std::vector<InputEvent> events = std::move(queue_);
    // A moved-from vector has unspecified contents; clearing makes it surely empty before handlers
    // queue more.
    queue_.clear();
    for (const InputEvent& event : events) {
        if (tap_) tap_(event);
        apply(event);
        actions_.evaluateAll(controls_);
    }
}

void InputModule::apply(const InputEvent& event) {
    Scene& scene = engine_->scene();
    switch (event.type) {
        case InputEvent::Type::PointerDown:
            // The controls change before the UI hears of it, so handlers read the new touch state.
            controls_.setTouch(true, event.position);
            events_.pointerDown(scene, event.position);
            break;
        case InputEvent::Type::PointerMove:
            if (controls_.touchPressed()) controls_.setTouch(true, event.position);  // a finger cannot hover
            events_.pointerMove(scene, event.position);
            break;
        case InputEvent::Type::PointerUp:
            controls_.setTouch(false, event.position);
            events_.pointerUp(scene, event.position);
            break;
        case InputEvent::Type::KeyDown: controls_.keyboard().press(event.key); break;
        case InputEvent::Type::KeyUp: controls_.keyboard().release(event.key); break;
    }
}

}  // namespace host
