#pragma once
#include <cstdint>
#include <string>

#include "common/Vec2.h"
#include "host/core/CallbackList.h"

namespace host {

class EnabledInputActions;
class Engine;
class InputControls;

// An input action bound to one control path: a button (for example "<Touchscreen>/primaryTouch/press") or a 2D
// value (the touch position, or a virtual control such as "<Gamepad>/leftStick" that an on-screen control writes).
// A plain field of a component. While enabled, the input module evaluates it at the input stage of every frame,
// after each queued device event:
// - a value action starts and performs when its value leaves zero, performs on each change while non-zero and
//   is cancelled when it returns to zero;
// - a button with the Press interaction starts and performs at the press and is cancelled at the release; with
//   Release it starts at the press and performs at the release. A button already held when the action is
//   enabled counts from its next press.
// Disabled actions fire nothing and read as released and zero; disabling one in progress ends it silently.
//
// Lifetime: an enabled action is listed in the EnabledInputActions of its engine's input module, which the module
// walks; the action takes itself off in its destructor. Copies take the kind, binding and interaction only: a copied
// component starts with its actions disabled and without listeners (a listener calls into the component that attached
// it).
class InputAction {
public:
    enum class Kind { Button, Value2D };
    enum class Interaction { Press, Release };

    // A button bound to nothing until one is assigned.
    InputAction() = default;
    // Throw std::invalid_argument for an empty path or one of the other kind (a value at a button control).
    static InputAction button(std::string bindingPath, Interaction interaction = Interaction::Press);
    static InputAction value2D(std::string bindingPath);

    InputAction(const InputAction& other);
    // Takes the other's kind, binding and interaction; keeps its own listeners and enabled state and evaluates
    // afresh from the next input stage.
    InputAction& operator=(const InputAction& other);
    ~InputAction();

    Kind kind() const { return kind_; }
    const std::string& binding() const { return binding_; }
    Interaction interaction() const { return interaction_; }

    // Lists the action with the input module of `engine` (added to the engine if it has none).
    void enable(Engine& engine);
    void disable();
    bool enabled() const { return registration_ != 0; }

    // The value as of the last evaluation; throws std::logic_error for a button action.
    Vec2 readValue2D() const;
    // A button: held. A value: non-zero.
    bool isPressed() const;

    void onStarted(CallbackList::Listener listener) { started_.addListener(std::move(listener)); }
    void onPerformed(CallbackList::Listener listener) { performed_.addListener(std::move(listener)); }
    void onCancelled(CallbackList::Listener listener) { cancelled_.addListener(std::move(listener)); }

    // Called by the input module's list: compares the controls with the last evaluation and fires what changed.
    void evaluate(const InputControls& controls);

private:
    InputAction(Kind kind, std::string bindingPath, Interaction interaction);

    void evaluateButton(bool pressedNow);
    void evaluateValue(Vec2 valueNow);
    // False when the action was disabled or destroyed by a listener; then `this` must not be touched.
    bool fire(const CallbackList& listeners) const;
    void resetState();

    Kind kind_ = Kind::Button;
    std::string binding_;
    Interaction interaction_ = Interaction::Press;
    EnabledInputActions* list_ = nullptr;  // where the action is listed while enabled
    uint64_t registration_ = 0;            // its key in that list; 0 while disabled
    bool baselinePending_ = false;
    bool pressed_ = false;
    bool inProgress_ = false;
    Vec2 value_;
    CallbackList started_;
    CallbackList performed_;
    CallbackList cancelled_;
};

}  // namespace host
