#include "host/navigation/NavigationModule.h"

#include "host/base/DevLog.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/navigation/NavAgent.h"
#include "host/navigation/NavMeshSource.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

namespace host {

namespace {

// Farther than this in x or z from where the module left it, an object counts as moved by the game.
constexpr float followTolerance = 1e-3f;
// A destination this close to the one being walked to (both as the game gave them) keeps the current path: a
// target that moves on, as a chased one does at every frame, is looked up and planned for again once it has moved
// this far.
constexpr float sameDestinationTolerance = 0.5f;
// An agent at rest this much beyond its stopping distance from a destination still counts as standing there.
constexpr float arrivalTolerance = 0.1f;

float flatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

std::string agentName(const NavAgent& agent) { return "'" + agent.gameObject().name() + "'"; }

bool sameBits(Vec3 a, Vec3 b) { return std::memcmp(&a, &b, sizeof(Vec3)) == 0; }

}  // namespace

NavigationModule::NavigationModule(Engine& engine, NavMeshSettings settings)
    : log_(&engine.devLog()), settings_(settings) {}

NavigationModule::~NavigationModule() = default;

void NavigationModule::sceneBuilt() { rebuild(); }

void NavigationModule::sceneUnloading() { dropMesh(); }

void NavigationModule::rebuild() {
    dropMesh();
    const NavMeshGeometry geometry = sourceGeometry();
    if (geometry.vertices().empty()) return;
    if (!mesh_.build(geometry, settings_)) {
        log_->write("navigation mesh not built: " + mesh_.error());
        return;
    }
    crowd_ = std::make_unique<NavCrowd>(mesh_);
    for (auto& [handle, member] : members_) {
        if (const NavAgent* agent = member.agent.get()) addToCrowd(member, *agent, agent->transform().position());
    }
}

void NavigationModule::dropMesh() {
    crowd_.reset();
    mesh_ = NavMesh{};
    reportedNoMesh_ = false;
    for (auto& [handle, member] : members_) {
        member.id = {};
        member.destination.reset();
        member.lastAsked.reset();
        member.reportedOffMesh = false;
    }
}

NavMeshGeometry NavigationModule::sourceGeometry() const {
    NavMeshGeometry geometry;
    for (const Ref<NavMeshSource>& source : sources_) {
        if (source) source->addTo(geometry);
    }
    return geometry;
}

void NavigationModule::addSource(NavMeshSource& source) { sources_.emplace_back(source); }

void NavigationModule::removeSource(const NavMeshSource& source) {
    std::erase_if(sources_, [&source](const Ref<NavMeshSource>& held) { return held.handle() == source.handle(); });
}

void NavigationModule::join(NavAgent& agent) {
    Member& member = members_.insert_or_assign(agent.handle(), Member{}).first->second;
    member.agent = agent;
    if (crowd_) addToCrowd(member, agent, agent.transform().position());
}

void NavigationModule::leave(const NavAgent& agent) {
    const auto found = members_.find(agent.handle());
    if (found == members_.end()) return;
    if (found->second.id) crowd_->removeAgent(found->second.id);
    members_.erase(found);
}

NavigationModule::Member* NavigationModule::find(const NavAgent& agent) {
    return const_cast<Member*>(std::as_const(*this).find(agent));
}

const NavigationModule::Member* NavigationModule::find(const NavAgent& agent) const {
    const auto found = members_.find(agent.handle());
    return found == members_.end() ? nullptr : &found->second;
}

NavAgentId NavigationModule::crowdId(const NavAgent& agent) const {
    const Member* member = find(agent);
    return member ? member->id : NavAgentId{};
}

std::optional<Vec3> NavigationModule::destination(const NavAgent& agent) const {
    const Member* member = find(agent);
    return member ? member->destination : std::nullopt;
}

// Off the mesh (or in a full crowd) the agent stays out and is tried again at every update; that is told once.
bool NavigationModule::addToCrowd(Member& member, const NavAgent& agent, Vec3 position) {
    const bool hasRoom = crowd_->agentCount() < NavCrowd::defaultMaxAgents;
    if (hasRoom && mesh_.nearestPoint(position, NavCrowd::defaultSearchExtents)) {
        member.sent = agent.params();
        member.id = crowd_->addAgent(position, member.sent);
        member.placed = position;
        member.reportedOffMesh = false;
        return true;
    }
    if (!member.reportedOffMesh) {
        log_->write("navigation agent " + agentName(agent) +
                    (hasRoom ? " is off the navigation mesh: it stays put until it is moved onto it"
                             : " left out: the crowd is full"));
        member.reportedOffMesh = true;
    }
    return false;
}

// A destination the agent stands at (within its stopping distance), or is already walking to, needs no new path:
// asking for it at every frame, as the game does, neither restarts the path nor creeps the agent on.
bool NavigationModule::setDestination(const NavAgent& agent, Vec3 target) {
    if (!crowd_) {
        reportNoMesh();
        return false;
    }
    Member* member = find(agent);
    if (!member || !member->id) return false;
    const bool walking = crowd_->hasPath(member->id);
    if (walking && member->destination && distance(member->destinationAsked, target) <= sameDestinationTolerance)
        return true;
    const std::optional<Vec3> point = nearestToAsked(*member, target);
    if (!point) return false;
    const bool standsThere =
        !walking && distance(crowd_->position(member->id), *point) <= agent.stoppingDistance + arrivalTolerance;
    if (!standsThere && !crowd_->setDestination(member->id, *point)) return false;
    member->destination = point;
    member->destinationAsked = target;
    return true;
}

std::optional<Vec3> NavigationModule::nearestToAsked(Member& member, Vec3 target) const {
    if (!member.lastAsked || !sameBits(member.lastAsked->target, target))
        member.lastAsked = Member::Asked{target, mesh_.nearestPoint(target, NavCrowd::defaultSearchExtents)};
    return member.lastAsked->onMesh;
}

void NavigationModule::reportNoMesh() {
    if (reportedNoMesh_) return;
    log_->write("navigation: the scene has no navigation mesh; its agents stay put");
    reportedNoMesh_ = true;
}

bool NavigationModule::warp(NavAgent& agent, Vec3 position) {
    Member* member = find(agent);
    if (!member || !crowd_) return false;
    const bool onMesh = member->id ? crowd_->warp(member->id, position) : addToCrowd(*member, agent, position);
    if (!onMesh) return false;
    agent.transform().setPosition(position);
    placeObject(*member, agent);
    return true;
}

void NavigationModule::afterRoutines(float deltaTime) {
    if (!crowd_) return;
    dropRemovedAgents();
    for (auto& [handle, member] : members_) prepare(member, *member.agent);
    if (deltaTime > 0.0f) crowd_->update(deltaTime);
    for (auto& [handle, member] : members_) {
        if (member.id) placeObject(member, *member.agent);
    }
}

// Agents leave when they are disabled or removed; this only guards against one that went without saying so.
void NavigationModule::dropRemovedAgents() {
    std::erase_if(members_, [this](const auto& entry) {
        const Member& member = entry.second;
        if (member.agent) return false;
        if (member.id) crowd_->removeAgent(member.id);
        return true;
    });
}

void NavigationModule::prepare(Member& member, NavAgent& agent) {
    if (!member.id) {
        addToCrowd(member, agent, agent.transform().position());
        return;
    }
    followObject(member, agent);
    const NavAgentParams params = agent.params();
    if (!member.id || params == member.sent) return;
    crowd_->setParams(member.id, params);
    member.sent = params;
}

// The game moved the object (a teleport): the agent goes with it, or leaves the crowd while it is off the mesh.
void NavigationModule::followObject(Member& member, NavAgent& agent) {
    const Vec3 now = agent.transform().position();
    const bool unmoved = now.x == member.placed.x && now.z == member.placed.z;
    if (unmoved || flatDistance(now, member.placed) <= followTolerance) return;
    member.placed = now;
    if (crowd_->warp(member.id, now)) return;
    crowd_->removeAgent(member.id);
    member.id = {};
    addToCrowd(member, agent, now);
}

void NavigationModule::placeObject(Member& member, NavAgent& agent) {
    Transform& transform = agent.transform();
    const Vec3 onMesh = crowd_->position(member.id);
    transform.setPosition({onMesh.x, transform.position().y, onMesh.z});
    member.placed = transform.position();
}

}  // namespace host
