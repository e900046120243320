#pragma once
#include "host/core/Component.h"

// Marks a rival's pointer object in the arena content; it has no behaviour of its own.
class EnemyPointer : public host::ComponentOf<EnemyPointer> {};
