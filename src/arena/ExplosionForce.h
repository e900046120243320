#pragma once
#include "host/core/Component.h"

// Marks an object of the arena content as an explosion source; it has no behaviour of its own.
class ExplosionForce : public host::ComponentOf<ExplosionForce> {};
