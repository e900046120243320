#pragma once

namespace host {

// How one crowd agent moves. Distances are in world units, times in seconds.
struct NavAgentParams {
    float speed = 3.5f;             // top speed
    float acceleration = 8.0f;      // how fast the velocity may change, per second
    float radius = 1.0f;            // the agent's footprint, kept clear of other agents
    float height = 2.0f;            // the agent's height, for headroom
    float stoppingDistance = 0.0f;  // the agent stops once the end of its path is this close

    bool operator==(const NavAgentParams&) const = default;
};

}  // namespace host
