#include "host/input/EnabledInputActions.h"

#include "host/input/InputAction.h"

namespace host {

uint64_t EnabledInputActions::add(InputAction& action) {
    const uint64_t key = nextKey_++;
    byKey_[key] = &action;
    return key;
}

void EnabledInputActions::evaluateAll(const InputControls& controls) {
    // Listeners may enable, disable or destroy actions: after each evaluation the walk goes on from the next key
    // still listed. Keys only grow, so actions enabled meanwhile (keys from `end` on) wait for the next walk.
    const uint64_t end = nextKey_;
    for (auto next = byKey_.begin(); next != byKey_.end() && next->first < end;) {
        const uint64_t key = next->first;
        next->second->evaluate(controls);
        next = byKey_.upper_bound(key);
    }
}

}  // namespace host
