#pragma once
#include <cstdint>
#include <vector>
#include "host/replay/ReplayFrame.h"
#include "host/replay/ReplayFrames.h"
#include "host/replay/ReplayHeader.h"

namespace host {

// A recorded session as a replay file holds it: how it was set up, then every frame, and now and then the digest of
// the game's state after a frame, so that a playback that goes its own way is caught where it starts to.
struct Replay {
    struct State {
        uint64_t frames = 0;  // the frames played before it
        uint64_t digest = 0;  // see StateDigest
        bool operator==(const State&) const = default;
    };

    ReplayHeader header;
    ReplayFrames frames;
    std::vector<State> states;  // in frame order, at most one per frame

    bool operator==(const Replay&) const = default;
};

}  // namespace host
