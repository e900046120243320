#pragma once
#include "host/core/Component.h"

// Developer aid: logs "test hit" while a player or rival stays in its trigger.
class Test : public host::ComponentOf<Test> {
public:
    void OnTriggerStay(host::Collider& other) override;
};
