#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "common/Vec2.h"
#include "host/core/EngineModule.h"
#include "host/input/EnabledInputActions.h"
#include "host/input/InputControls.h"
#include "host/input/InputEvent.h"
#include "host/input/Keyboard.h"
#include "host/ui/EventSystem.h"

namespace host {

class Engine;

// Input and UI events. The front end (or a test) queues pointer and key events as a finger or keyboard gives
// them; at the input stage of the frame each queued event updates the controls, pointer events go to the UI
// through the event system, and the enabled input actions are evaluated after each event (so a tap that begins
// and ends within one frame still starts and ends a touch action). Values written by on-screen controls outside
// the input stage are seen at the start of the next one. The module keeps its engine's list of enabled input
// actions.
class InputModule final : public EngineModule {
public:
    // Sees each event just before the input stage applies it (a replay recorder).
    using EventTap = std::function<void(const InputEvent&)>;

    explicit InputModule(Engine& engine) : engine_(&engine) {}

    // The engine's input module, or null.
    static InputModule* find(const Engine& engine);
    // The engine's input module, added first if it has none (front ends and tests).
    static InputModule& install(Engine& engine);

    void queue(const InputEvent& event) { queue_.push_back(event); }
    void pointerDown(Vec2 screenPosition) { queue({InputEvent::Type::PointerDown, screenPosition, {}}); }
    void pointerMove(Vec2 screenPosition) { queue({InputEvent::Type::PointerMove, screenPosition, {}}); }
    void pointerUp(Vec2 screenPosition) { queue({InputEvent::Type::PointerUp, screenPosition, {}}); }
    void keyDown(Key key) { queue({InputEvent::Type::KeyDown, {}, key}); }
    void keyUp(Key key) { queue({InputEvent::Type::KeyUp, {}, key}); }
    // One tap at a time; an empty function removes it.
    void setEventTap(EventTap tap) { tap_ = std::move(tap); }

    InputControls& controls() { return controls_; }
    EnabledInputActions& enabledActions() { return actions_; }
    const Keyboard& keyboard() const { return controls_.keyboard(); }
    const EventSystem& eventSystem() const { return events_; }

    void processInput() override;
    void sceneUnloading() override { events_.reset(); }

private:
    void apply(const InputEvent& event);

    Engine* engine_;
    std::vector<InputEvent> queue_;
    EventTap tap_;
    InputControls controls_;
    EnabledInputActions actions_;
    EventSystem events_;
};

}  // namespace host
