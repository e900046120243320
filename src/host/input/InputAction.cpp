/*
 * Turns control readings into started, performed and cancelled callbacks. Enabling lists the
 * action with the engine's input module, whose walk calls evaluate; that reads the bound control
 * and compares it with the state kept from the previous evaluation. State is updated before the
 * callbacks run, because a listener may disable or destroy the action, and once fire has returned
 * false no member may be touched.
 */
#include "host/input/InputAction.h"

#include <stdexcept>

#include "host/input/EnabledInputActions.h"
#include "host/input/InputControls.h"
#include "host/input/InputModule.h"

namespace host {
namespace {

void requireBinding(const std::string& path, bool wantButton) {
    if (path.empty()) throw std::invalid_argument("an input action needs a binding path");
    if (InputControls::isButtonPath(path) != wantButton)
        throw std::invalid_argument("control path " + path + (wantButton ? " is not a button" : " is a button") +
                                    (wantButton ? "; bind it to a 2D value action" : "; bind it to a button action"));
}

}  // namespace

InputAction::InputAction(Kind kind, std::string bindingPath, Interaction interaction)
    : kind_(kind), binding_(std::move(bindingPath)), interaction_(interaction) {}

InputAction InputAction::button(std::string bindingPath, Interaction interaction) {
    requireBinding(bindingPath, true);
    return InputAction(Kind::Button, std::move(bindingPath), interaction);
}

InputAction InputAction::value2D(std::string bindingPath) {
    requireBinding(bindingPath, false);
    return InputAction(Kind::Value2D, std::move(bindingPath), Interaction::Press);
}

InputAction::InputAction(const InputAction& other)
    : kind_(other.kind_), binding_(other.binding_), interaction_(other.interaction_) {}

InputAction& InputAction::operator=(const InputAction& other) {
    kind_ = other.kind_;
    binding_ = other.binding_;
    interaction_ = other.interaction_;
    // The registration stays, so an enabled action remains listed under its key and only its
    // comparison state starts over.
    resetState();
    return *this;
}

InputAction::~InputAction() { disable(); }

void InputAction::enable(Engine& engine) {
    if (enabled()) return;
    list_ = &InputModule::install(engine).enabledActions();
    registration_ = list_->add(*this);
    resetState();
}

void InputAction::disable() {
    if (!enabled()) return;
    list_->remove(registration_);
    list_ = nullptr;
    registration_ = 0;
    resetState();
}

void InputAction::resetState() {
    baselinePending_ = true;
    pressed_ = false;
    inProgress_ = false;
    value_ = Vec2::zero();
}

Vec2 InputAction::readValue2D() const {
    if (kind_ == Kind::Button) throw std::logic_error("input action " + binding_ + " is a button, not a 2D value");
    return value_;
}

bool InputAction::isPressed() const { return kind_ == Kind::Button ? pressed_ : inProgress_; }

void InputAction::evaluate(const InputControls& controls) {
    if (kind_ == Kind::Button) {
        evaluateButton(controls.readButton(binding_));
    } else {
        evaluateValue(controls.readValue2D(binding_));
    }
}

void InputAction::evaluateButton(bool pressedNow) {
    // The first reading only sets the reference: a button held at this point has inProgress_
    // false, so its release fires nothing either.
    if (baselinePending_) {
        baselinePending_ = false;
        pressed_ = pressedNow;
        return;
    }
    if (pressedNow == pressed_) return;
    pressed_ = pressedNow;
    if (pressedNow) {
        inProgress_ = true;
        if (!fire(started_)) return;
        if (interaction_ == Interaction::Press) fire(performed_);
    } else if (inProgress_) {
        inProgress_ = false;
        fire(interaction_ == Interaction::Press ? cancelled_ : performed_);
    }
}

void InputAction::evaluateValue(Vec2 valueNow) {
    // No baseline here: a value already non-zero at the first evaluation starts at once. From
    // zero, (0.5, 0) fires started and performed, then (1, 0) performed alone, then zero
    // cancelled.
    if (valueNow == value_) return;
    value_ = valueNow;
    if (valueNow == Vec2::zero()) {
        inProgress_ = false;
        fire(cancelled_);
        return;
    }
    if (!inProgress_) {
        inProgress_ = true;
        if (!fire(started_)) return;
    }
    fire(performed_);
}

bool InputAction::fire(const CallbackList& listeners) const {
    // Copied to locals because a listener may destroy the action while the lambda still needs
    // them. Keys are not reused, so disabling and re-enabling inside a listener also counts as
    // ended, and the caller stops.
    const EnabledInputActions* list = list_;
    const uint64_t key = registration_;
    bool stillEnabled = true;
    listeners.invokeWhile([list, key, &stillEnabled] {
        stillEnabled = list->contains(key);
        return stillEnabled;
    });
    return stillEnabled;
}

}  // namespace host
