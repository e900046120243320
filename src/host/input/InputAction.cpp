#include "host/input/InputAction.h"

#include <map>
#include <stdexcept>
#include <vector>

#include "host/input/InputControls.h"

namespace host {
namespace {

// The enabled actions by registration key; keys grow, so the map keeps the enabling order.
struct EnabledActions {
    std::map<uint64_t, InputAction*> byKey;
    uint64_t nextKey = 1;
};

EnabledActions& enabledActions() {
    static EnabledActions table;
    return table;
}

bool isRegistered(uint64_t key) { return enabledActions().byKey.contains(key); }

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
    resetState();
    return *this;
}

InputAction::~InputAction() { disable(); }

void InputAction::enable() {
    if (enabled()) return;
    EnabledActions& table = enabledActions();
    registration_ = table.nextKey++;
    table.byKey[registration_] = this;
    resetState();
}

void InputAction::disable() {
    if (!enabled()) return;
    enabledActions().byKey.erase(registration_);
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

void InputAction::evaluateEnabled(const InputControls& controls) {
    std::vector<uint64_t> keys;
    for (const auto& entry : enabledActions().byKey) keys.push_back(entry.first);
    // Listeners may enable, disable or destroy actions: look each one up again before it is evaluated.
    for (uint64_t key : keys) {
        const auto& byKey = enabledActions().byKey;
        if (const auto found = byKey.find(key); found != byKey.end()) found->second->evaluate(controls);
    }
}

void InputAction::evaluate(const InputControls& controls) {
    if (kind_ == Kind::Button) {
        evaluateButton(controls.readButton(binding_));
    } else {
        evaluateValue(controls.readValue2D(binding_));
    }
}

void InputAction::evaluateButton(bool pressedNow) {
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
    const uint64_t key = registration_;
    bool stillEnabled = true;
    listeners.invokeWhile([key, &stillEnabled] {
        stillEnabled = isRegistered(key);
        return stillEnabled;
    });
    return stillEnabled;
}

}  // namespace host
