#pragma once
#include <vector>

#include "common/Vec2.h"
#include "host/EngineModule.h"
#include "host/EventSystem.h"
#include "host/InputControls.h"
#include "host/Keyboard.h"

namespace host {

class Engine;

// Input and UI events. The front end (or a test) queues pointer and key events as a finger or keyboard gives
// them; at the input stage of the frame each queued event updates the controls, pointer events go to the UI
// through the event system, and the enabled input actions are evaluated after each event (so a tap that begins
// and ends within one frame still starts and ends a touch action). Values written by on-screen controls outside
// the input stage are seen at the start of the next one. Input actions are listed process-wide (see InputAction):
// were two engines to run input modules at once, each would evaluate every action. Also clears the
// immediate-mode labels before the UI draw hooks of each frame.
class InputModule final : public EngineModule {
public:
    explicit InputModule(Engine& engine) : engine_(&engine) {}

    // The engine's input module, or null.
    static InputModule* find(const Engine& engine);
    // The engine's input module, added first if it has none (front ends and tests).
    static InputModule& install(Engine& engine);

    void pointerDown(Vec2 screenPosition) { queue_.push_back({EventType::PointerDown, screenPosition, {}}); }
    void pointerMove(Vec2 screenPosition) { queue_.push_back({EventType::PointerMove, screenPosition, {}}); }
    void pointerUp(Vec2 screenPosition) { queue_.push_back({EventType::PointerUp, screenPosition, {}}); }
    void keyDown(Key key) { queue_.push_back({EventType::KeyDown, {}, key}); }
    void keyUp(Key key) { queue_.push_back({EventType::KeyUp, {}, key}); }

    InputControls& controls() { return controls_; }
    const Keyboard& keyboard() const { return controls_.keyboard(); }
    const EventSystem& eventSystem() const { return events_; }

    void processInput() override;
    void draw() override;
    void sceneUnloading() override { events_.reset(); }

private:
    enum class EventType { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
    struct QueuedEvent {
        EventType type;
        Vec2 position;
        Key key;
    };

    void apply(const QueuedEvent& event);

    Engine* engine_;
    std::vector<QueuedEvent> queue_;
    InputControls controls_;
    EventSystem events_;
};

}  // namespace host
