#include "host/navigation/mesh/NavCrowd.h"

#include "host/base/DevLog.h"
#include "host/base/SlotTable.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <new>
#include <optional>
#include <vector>

namespace host {

namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// The crowd's spatial grid and recovery searches are sized for agents up to this radius; larger ones still work.
constexpr float tunedAgentRadius = 3.0f;
// DetourCrowd slows agents down into the path end and never quite reaches it; this close counts as arrived.
constexpr float arrivalTolerance = 0.05f;
constexpr int maxStraightPathPoints = 256;  // as long as a crowd agent's corridor can be
// DetourCrowd loops over all the room it has at every update, so a crowd starts with room for this many agents
// and doubles it when an agent joins a full one.
constexpr int initialRoom = 16;
// Steering round others tries velocities on rings, then on rings half as wide round the best one found, in this
// many passes (DetourCrowd's default is 5: its passes 4 and 5 move the chosen velocity by at most 0.11 of the top
// speed, at 40 % of the sampling's cost).
constexpr unsigned char avoidanceRefinements = 3;

// A point put onto the mesh, with the polygon it lies on.
struct MeshPoint {
    dtPolyRef polygon = 0;
    float position[3] = {};
};

Vec3 toVec3(const float* v) { return {v[0], v[1], v[2]}; }

float pathLength(Vec3 start, const float* points, int count) {
    float length = 0.0f;
    for (int i = 0; i < count; ++i) {
        const Vec3 next = toVec3(points + 3 * i);
        length += distance(start, next);
        start = next;
    }
    return length;
}

bool isMovingToTarget(unsigned char targetState) {
    return targetState == DT_CROWDAGENT_TARGET_REQUESTING || targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH || targetState == DT_CROWDAGENT_TARGET_VALID;
}

// True once the end of the agent's full path is among its next corners and within the stopping distance.
bool reachedPathEnd(const dtCrowdAgent& agent, float stoppingDistance) {
    if (agent.targetState != DT_CROWDAGENT_TARGET_VALID) return false;
    if (agent.ncorners == 0) return true;  // the crowd drops corners it already stands on
    if ((agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_END) == 0) return false;
    return pathLength(toVec3(agent.npos), agent.cornerVerts, agent.ncorners) <=
           std::max(stoppingDistance, arrivalTolerance);
}

dtCrowdAgentParams toDetour(const NavAgentParams& params) {
    dtCrowdAgentParams detour{};
    detour.radius = params.radius;
    detour.height = params.height;
    detour.maxAcceleration = params.acceleration;
    detour.maxSpeed = params.speed;
    detour.collisionQueryRange = params.radius * 12.0f;
    detour.pathOptimizationRange = params.radius * 30.0f;
    detour.separationWeight = 2.0f;
    detour.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                         DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    return detour;
}

// Steering round other agents and walls is only worked out for an agent that had some within its collision range
// at the last update (the crowd gathers them in each update); one alone in the open takes its desired velocity.
void avoidOnlyNearOthers(dtCrowdAgent& agent) {
    const bool near = agent.nneis > 0 || agent.boundary.getSegmentCount() > 0;
    const auto others = static_cast<unsigned char>(agent.params.updateFlags & ~DT_CROWD_OBSTACLE_AVOIDANCE);
    agent.params.updateFlags = near ? static_cast<unsigned char>(others | DT_CROWD_OBSTACLE_AVOIDANCE) : others;
}

// Where an agent was heading, kept while it is added afresh (at another place or to a larger crowd).
std::optional<MeshPoint> heading(const dtCrowdAgent& agent) {
    if (!isMovingToTarget(agent.targetState)) return std::nullopt;
    return MeshPoint{agent.targetRef, {agent.targetPos[0], agent.targetPos[1], agent.targetPos[2]}};
}

void resumeHeading(dtCrowd& crowd, int index, const std::optional<MeshPoint>& target) {
    if (target) crowd.requestMoveTarget(index, target->polygon, target->position);
}

Owned<dtCrowd> newCrowd(int room, dtNavMesh& mesh) {
    Owned<dtCrowd> crowd{dtAllocCrowd(), dtFreeCrowd};
    if (!crowd || !crowd->init(room, tunedAgentRadius, &mesh)) throw std::bad_alloc();
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.adaptiveDepth = avoidanceRefinements;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    return crowd;
}

// Adds `agent` of another crowd to `crowd` where it stands, with its velocity and destination; returns its index.
int moveInto(dtCrowd& crowd, const dtCrowdAgent& agent) {
    const int index = crowd.addAgent(agent.npos, &agent.params);
    assert(index >= 0);
    dtCrowdAgent& moved = *crowd.getEditableAgent(index);
    std::copy(agent.npos, agent.npos + 3, moved.npos);
    moved.corridor.reset(agent.corridor.getFirstPoly(), agent.npos);
    std::copy(agent.vel, agent.vel + 3, moved.vel);
    resumeHeading(crowd, index, heading(agent));
    return index;
}

void capSpeed(float* velocity, float maxSpeed) {
    const float speed = toVec3(velocity).length();
    if (speed <= maxSpeed) return;
    const float scale = maxSpeed / speed;
    std::for_each(velocity, velocity + 3, [scale](float& v) { v *= scale; });
}

}  // namespace

struct NavCrowd::Impl {
    // One agent in the crowd.
    struct Place {
        int detourIndex = -1;  // the agent's index in the DetourCrowd
        float stoppingDistance = 0.0f;
    };

    std::vector<unsigned char> tile;  // this crowd's copy of the mesh data (Detour links into it)
    Owned<dtNavMesh> mesh{dtAllocNavMesh(), dtFreeNavMesh};  // declared before the crowd, which uses it
    Owned<dtCrowd> crowd{nullptr, dtFreeCrowd};
    float searchExtents[3] = {};
    SlotTable<Place, NavAgentId> places;
    std::size_t maxAgents;
    std::string error;

    Impl(const std::vector<unsigned char>& tileData, int maxAgentCount, Vec3 extents)
        : tile(tileData),
          searchExtents{extents.x, extents.y, extents.z},
          maxAgents(static_cast<std::size_t>(maxAgentCount)) {
        if (!mesh || dtStatusFailed(mesh->init(tile.data(), static_cast<int>(tile.size()), 0))) {
            throw std::bad_alloc();
        }
        crowd = newCrowd(std::min(maxAgentCount, initialRoom), *mesh);
    }

    int room() const { return crowd->getAgentCount(); }

    // Moves the agents of a full crowd to one with room for `agents`; each keeps its index, as the places hold it.
    void growTo(int agents) {
        Owned<dtCrowd> larger = newCrowd(agents, *mesh);
        for (int index = 0; index < room(); ++index) {
            [[maybe_unused]] const int moved = moveInto(*larger, *crowd->getAgent(index));
            assert(moved == index);
        }
        crowd = std::move(larger);
    }

    Place& place(NavAgentId id) {
        assert(places.contains(id) && "NavCrowd: the agent is not in this crowd");
        return places[id];
    }

    dtCrowdAgent& agent(NavAgentId id) { return *crowd->getEditableAgent(place(id).detourIndex); }

    std::optional<MeshPoint> onMesh(Vec3 point) const {
        const float center[3] = {point.x, point.y, point.z};
        MeshPoint found;
        if (dtStatusFailed(crowd->getNavMeshQuery()->findNearestPoly(center, searchExtents, crowd->getFilter(0),
                                                                     &found.polygon, found.position)) ||
            found.polygon == 0) {
            return std::nullopt;
        }
        return found;
    }

    NavAgentId refuse(std::string reason) {
        error = std::move(reason);
        return {};
    }

    float distanceAlongPath(const dtCrowdAgent& walker) const {
        const dtPathCorridor& corridor = walker.corridor;
        float points[3 * maxStraightPathPoints];
        int count = 0;
        crowd->getNavMeshQuery()->findStraightPath(corridor.getPos(), corridor.getTarget(), corridor.getPath(),
                                                   corridor.getPathCount(), points, nullptr, nullptr, &count,
                                                   maxStraightPathPoints);
        return pathLength(toVec3(corridor.getPos()), points, count);
    }

    void prepareStep(const Place& place) {
        dtCrowdAgent& walker = *crowd->getEditableAgent(place.detourIndex);
        capSpeed(walker.vel, walker.params.maxSpeed);
        avoidOnlyNearOthers(walker);
    }

    void stopIfArrived(const Place& place) {
        dtCrowdAgent& walker = *crowd->getEditableAgent(place.detourIndex);
        if (!reachedPathEnd(walker, place.stoppingDistance)) return;
        crowd->resetMoveTarget(place.detourIndex);
        std::fill(walker.vel, walker.vel + 3, 0.0f);
        std::fill(walker.nvel, walker.nvel + 3, 0.0f);
    }
};

NavCrowd::NavCrowd(const NavMesh& mesh, int maxAgents, Vec3 searchExtents) {
    assert(mesh.isBuilt() && "NavCrowd: the navigation mesh is not built");
    assert(maxAgents > 0);
    impl_ = std::make_unique<Impl>(mesh.tileData_, maxAgents, searchExtents);
}

NavCrowd::~NavCrowd() = default;
NavCrowd::NavCrowd(NavCrowd&&) noexcept = default;
NavCrowd& NavCrowd::operator=(NavCrowd&&) noexcept = default;

NavAgentId NavCrowd::addAgent(Vec3 position, const NavAgentParams& params) {
    if (impl_->places.size() >= impl_->maxAgents) {
        return impl_->refuse("the crowd is full (" + std::to_string(impl_->maxAgents) + " agents)");
    }
    const auto start = impl_->onMesh(position);
    if (!start) return impl_->refuse("no navigation mesh near the start position");
    if (agentCount() == impl_->room()) impl_->growTo(std::min(2 * impl_->room(), static_cast<int>(impl_->maxAgents)));
    const dtCrowdAgentParams detourParams = toDetour(params);
    const int detourIndex = impl_->crowd->addAgent(start->position, &detourParams);
    assert(detourIndex >= 0);
    return impl_->places.insert({detourIndex, params.stoppingDistance});
}

void NavCrowd::removeAgent(NavAgentId agent) {
    impl_->crowd->removeAgent(impl_->place(agent).detourIndex);
    impl_->places.erase(agent);
}

bool NavCrowd::contains(NavAgentId agent) const { return impl_->places.contains(agent); }

int NavCrowd::agentCount() const { return static_cast<int>(impl_->places.size()); }

const std::string& NavCrowd::error() const { return impl_->error; }

void NavCrowd::setParams(NavAgentId agent, const NavAgentParams& params) {
    Impl::Place& place = impl_->place(agent);
    const dtCrowdAgentParams detourParams = toDetour(params);
    impl_->crowd->updateAgentParameters(place.detourIndex, &detourParams);
    place.stoppingDistance = params.stoppingDistance;
    capSpeed(impl_->agent(agent).vel, params.speed);
}

bool NavCrowd::setDestination(NavAgentId agent, Vec3 destination) {
    const int index = impl_->place(agent).detourIndex;
    const auto target = impl_->onMesh(destination);
    return target && impl_->crowd->requestMoveTarget(index, target->polygon, target->position);
}

// DetourCrowd has no teleport: the agent is added afresh at the new place and sent on to its old target.
bool NavCrowd::warp(NavAgentId agent, Vec3 position) {
    Impl::Place& kept = impl_->place(agent);
    const auto place = impl_->onMesh(position);
    if (!place) return false;
    const dtCrowdAgent& old = impl_->agent(agent);
    const dtCrowdAgentParams params = old.params;
    const std::optional<MeshPoint> target = heading(old);
    impl_->crowd->removeAgent(kept.detourIndex);
    kept.detourIndex = impl_->crowd->addAgent(place->position, &params);
    resumeHeading(*impl_->crowd, kept.detourIndex, target);
    return true;
}

Vec3 NavCrowd::position(NavAgentId agent) const { return toVec3(impl_->agent(agent).npos); }

Vec3 NavCrowd::velocity(NavAgentId agent) const { return toVec3(impl_->agent(agent).vel); }

bool NavCrowd::hasPath(NavAgentId agent) const { return isMovingToTarget(impl_->agent(agent).targetState); }

float NavCrowd::remainingDistance(NavAgentId agent) const {
    const dtCrowdAgent& walker = impl_->agent(agent);
    if (walker.targetState == DT_CROWDAGENT_TARGET_VALID) return impl_->distanceAlongPath(walker);
    if (isMovingToTarget(walker.targetState)) return distance(toVec3(walker.npos), toVec3(walker.targetPos));
    return 0.0f;
}

void NavCrowd::update(float dt) {
    impl_->places.forEach([this](const Impl::Place& place) { impl_->prepareStep(place); });
    impl_->crowd->update(dt, nullptr);
    impl_->places.forEach([this](const Impl::Place& place) { impl_->stopIfArrived(place); });
}

}  // namespace host
