/*
 * Collects reset callbacks in registration order and runs them on request.
 */
#include <vector>

#include "host/core/SharedFields.h"

namespace host {
namespace {
std::vector<std::function<void()>>& resets() {
    // Built on the first call, so static fields can register during start-up.
    static std::vector<std::function<void()>> all;
    return all;
}
}  // namespace

void SharedFields::registerReset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void SharedFields::resetAll() {
    for (const auto& reset : resets()) reset();
}

}  // namespace host
