#pragma once
#include <array>
#include <string>
#include <vector>

#include "common/Vec3.h"

// The gem rewards: how many gems a delivered gem credits and how fast its image flies to the HUD gem icon, and the
// sets of world gems launched from a start point to landing points when their layout is switched on.
struct GemContent {
    // A set of gems that hop at once from `from` to one landing point each.
    struct Launch {
        std::size_t layout = 0;  // index of the layout it belongs to
        Vec3 from;
        std::vector<Vec3> to;
    };

    std::array<int, 2> amount{1, 1};  // smallest and largest credit per delivered gem, both included
    float speed = 1.0f;               // flight rate; a flight lasts about 1 / speed seconds
    std::vector<Launch> launches;
};
