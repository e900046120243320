/*
 * Keeps named parameters in maps, where a name that was not set reads as false or 0. Setting a
 * trigger raises its pending flag and adds to its count, while consuming it lowers only the flag.
 * Two sets before one consume therefore give a single true but a count of 2.
 */
#include "host/view/Animator.h"

namespace host {

bool Animator::getBool(const std::string& name) const {
    const auto found = bools_.find(name);
    return found != bools_.end() && found->second;
}

void Animator::setTrigger(const std::string& name) {
    pendingTriggers_[name] = true;
    ++triggerCounts_[name];
}

bool Animator::consumeTrigger(const std::string& name) {
    const auto found = pendingTriggers_.find(name);
    if (found == pendingTriggers_.end() || !found->second) return false;
    found->second = false;
    return true;
}

bool Animator::isTriggerSet(const std::string& name) const {
    const auto found = pendingTriggers_.find(name);
    return found != pendingTriggers_.end() && found->second;
}

int Animator::triggerCount(const std::string& name) const {
    const auto found = triggerCounts_.find(name);
    return found == triggerCounts_.end() ? 0 : found->second;
}

}  // namespace host
