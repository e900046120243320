/*
 * Starts a timer at each activation; when it runs out, the object is deactivated.
 */
#include "arena/KillDisable.h"

#include "host/core/GameObject.h"

namespace {
constexpr float disableAfterSeconds = 2.0f;
}

void KillDisable::OnEnabled() { invoke(&KillDisable::Disable, disableAfterSeconds); }

void KillDisable::Disable() { gameObject().setActive(false); }
