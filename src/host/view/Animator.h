#pragma once
#include <map>
#include <string>
#include <vector>

#include "host/core/Component.h"

namespace host {

// Named bool and trigger parameters of a member's animation, and the state the front end draws.
class Animator : public ComponentOf<Animator> {
public:
    void setBool(const std::string& name, bool value) { bools_[name] = value; }
    bool getBool(const std::string& name) const;
    // A trigger stays set until the front end (or a test) consumes it.
    void setTrigger(const std::string& name);
    bool consumeTrigger(const std::string& name);
    bool isTriggerSet(const std::string& name) const;
    // How often each trigger has been set since creation (drawing and tests read it).
    int triggerCount(const std::string& name) const;

private:
    std::map<std::string, bool> bools_;
    std::map<std::string, bool> pendingTriggers_;
    std::map<std::string, int> triggerCounts_;
};

}  // namespace host
