#pragma once
#include <cstdint>
#include <map>

namespace host {

class InputAction;
class InputControls;

// The enabled input actions of one engine, kept by its input module. An action lists itself when enabled and takes
// itself off when disabled or destroyed, so the module never reaches an action (or the component around it) that
// is gone.
class EnabledInputActions {
public:
    EnabledInputActions() = default;
    EnabledInputActions(const EnabledInputActions&) = delete;
    EnabledInputActions& operator=(const EnabledInputActions&) = delete;

    // Lists `action`; returns its key, which is never 0.
    uint64_t add(InputAction& action);
    void remove(uint64_t key) { byKey_.erase(key); }
    bool contains(uint64_t key) const { return byKey_.contains(key); }
    // Evaluates every listed action against the controls, in enabling order.
    void evaluateAll(const InputControls& controls);

private:
    std::map<uint64_t, InputAction*> byKey_;  // keys grow, so the map keeps the enabling order
    uint64_t nextKey_ = 1;
};

}  // namespace host
