#pragma once
#include <vector>

#include "host/replay/ReplayEvent.h"

namespace host {

// One recorded frame: the real frame time it ran for and its events, in the order they came.
struct ReplayFrame {
    float seconds = 0.0f;
    std::vector<ReplayEvent> events;

    bool operator==(const ReplayFrame&) const = default;
};

}  // namespace host
