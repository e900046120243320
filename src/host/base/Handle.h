#pragma once
#include "host/base/SlotId.h"

namespace host {

// Identity of a scene object or component in its engine's HandleTable. A handle whose generation no longer matches
// its slot refers to something that has been removed; a default handle refers to nothing.
using Handle = SlotId<struct HandleTag>;

}  // namespace host
