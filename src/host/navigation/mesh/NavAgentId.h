#pragma once
#include "host/base/SlotId.h"

namespace host {

// Names one agent of a NavCrowd; an id kept after its agent was removed no longer matches a newer agent in the same
// slot, and a default id names no agent.
using NavAgentId = SlotId<struct NavAgentTag>;

}  // namespace host
