#pragma once
#include "common/Vec3.h"
#include "host/navigation/mesh/NavAgentId.h"
#include "host/navigation/mesh/NavAgentParams.h"
#include "host/navigation/mesh/NavMesh.h"

#include <memory>
#include <string>

namespace host {

// Agents that walk a navigation mesh to their destinations while keeping clear of each other (DetourCrowd).
// Everything happens in update(), on the calling thread, so the same calls give the same positions every run.
//
// An id of an agent no longer in the crowd is a programming error: every call but contains() asserts on it.
class NavCrowd {
public:
    static constexpr int defaultMaxAgents = 256;
    // Half sizes of the box searched around a point to put it on the mesh (new agents, destinations, warps).
    static constexpr Vec3 defaultSearchExtents{3.0f, 4.0f, 3.0f};

    // A crowd of up to `maxAgents` agents over its own copy of `mesh`, which must be built; rebuilding or destroying
    // the mesh later leaves the crowd as it is (make a new crowd for a new mesh). It starts with room for a few
    // agents, since every update costs time for all the room there is, and doubles the room when an agent joins a
    // full crowd: the agents then keep their places, velocities and destinations, and their paths are searched again.
    explicit NavCrowd(const NavMesh& mesh, int maxAgents = defaultMaxAgents, Vec3 searchExtents = defaultSearchExtents);
    ~NavCrowd();
    NavCrowd(NavCrowd&&) noexcept;
    NavCrowd& operator=(NavCrowd&&) noexcept;

    // Adds an agent standing at the mesh point nearest to `position`. Returns a false id when the crowd is full
    // or no mesh is near; error() then says which.
    NavAgentId addAgent(Vec3 position, const NavAgentParams& params);
    void removeAgent(NavAgentId agent);
    bool contains(NavAgentId agent) const;
    int agentCount() const;
    // Why the last addAgent failed.
    const std::string& error() const;

    // Takes effect at the next update; a current velocity above the new speed is cut down at once (and at every
    // update, see there).
    void setParams(NavAgentId agent, const NavAgentParams& params);
    // Sends the agent to the mesh point nearest to `destination`; the path is searched during the next updates.
    // False, with the agent's movement unchanged, when no mesh is near the destination.
    bool setDestination(NavAgentId agent, Vec3 destination);
    // Puts the agent at the mesh point nearest to `position` at rest, keeping its destination. False, with the
    // agent left where it was, when no mesh is near.
    bool warp(NavAgentId agent, Vec3 position);

    Vec3 position(NavAgentId agent) const;
    Vec3 velocity(NavAgentId agent) const;
    // True from a successful setDestination until the agent arrives (or its path search fails).
    bool hasPath(NavAgentId agent) const;
    // Distance along the path to its end; the straight-line distance to the destination while the path is still
    // being searched; 0 without a path.
    float remainingDistance(NavAgentId agent) const;

    // Moves every agent by one step of `dt` seconds, after cutting any velocity above its agent's top speed down
    // to it (DetourCrowd may leave one slightly above). An agent whose path end is within its stopping distance
    // stops there: its path is dropped and its velocity becomes zero. (A destination that cannot be reached
    // leads to the reachable point nearest to it.) Steering round other agents and walls is worked out only for
    // agents that had some within their collision range at the last update; the others take their desired velocity.
    void update(float dt);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace host
