#pragma once
#include <vector>
#include "host/replay/ReplayFrame.h"
#include "host/replay/ReplayFrames.h"
#include "host/replay/ReplayHeader.h"

namespace host {

// A recorded session as a replay file holds it: how it was set up, then every frame.
struct Replay {
    ReplayHeader header;
    ReplayFrames frames;

    bool operator==(const Replay&) const = default;
};

}  // namespace host
