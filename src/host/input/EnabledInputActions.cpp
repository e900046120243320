#include "host/input/EnabledInputActions.h"

#include <vector>

#include "host/input/InputAction.h"

namespace host {

uint64_t EnabledInputActions::add(InputAction& action) {
    const uint64_t key = nextKey_++;
    byKey_[key] = &action;
    return key;
}

void EnabledInputActions::evaluateAll(const InputControls& controls) {
    std::vector<uint64_t> keys;
    for (const auto& entry : byKey_) keys.push_back(entry.first);
    // Listeners may enable, disable or destroy actions: look each one up again before it is evaluated.
    for (uint64_t key : keys)
        if (const auto found = byKey_.find(key); found != byKey_.end()) found->second->evaluate(controls);
}

}  // namespace host
