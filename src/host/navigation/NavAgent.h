#pragma once
#include "common/Vec3.h"
#include "host/core/Component.h"
#include "host/navigation/mesh/NavAgentParams.h"

namespace host {

class NavigationModule;

// The navigation agent of a scene object: walks the scene's navigation mesh to a destination and moves its object
// there, after the routines of each frame. It sets the object's x and z and leaves its y, and its rotation, to the
// game. While it is active and enabled it belongs to the engine's NavigationModule; without a mesh it stays put.
class NavAgent : public ComponentOf<NavAgent>, public BodyMarker {
public:
    float speed = NavAgentParams{}.speed;                // top speed, units per second
    float acceleration = NavAgentParams{}.acceleration;  // units per second squared
    float angularSpeed = 120.0f;             // degrees per second; kept for content, the agent does not turn its object
    float radius = NavAgentParams{}.radius;  // kept clear of other agents
    float height = NavAgentParams{}.height;
    float stoppingDistance = NavAgentParams{}.stoppingDistance;  // it stops once its path end is this close

    // Sends the agent to the mesh point nearest to `target`. False, leaving its movement as it was, when the agent
    // is not on a mesh or no mesh lies near the target. A destination it already stands at (within its stopping
    // distance) is taken without a new path, and one within half a unit of the destination it is walking to keeps
    // that destination and its path, so it may be set at every frame, also to follow a moving target.
    bool setDestination(Vec3 target);
    // The current velocity; zero at rest and once arrived.
    Vec3 velocity() const;
    // The mesh point the agent walks to, or last walked to; the object's position before any destination.
    Vec3 destination() const;
    // True from an accepted destination until the agent arrives (or no path is found).
    bool hasPath() const;
    // Distance left along the path; 0 without a path.
    float remainingDistance() const;
    // Puts the agent and its object at `position` (x and z on the mesh), at rest, keeping its destination. False,
    // leaving both where they were, when no mesh lies near.
    bool warp(Vec3 position);
    bool isOnNavMesh() const;

    // How the crowd moves this agent, from the fields above.
    NavAgentParams params() const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    NavigationModule* navigation() const;
};

}  // namespace host
