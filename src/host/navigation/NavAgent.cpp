/*
 * Connects an agent component to the engine's NavigationModule, which keeps its destination and
 * crowd id; the component holds only its settings. Enabling joins the module and disabling leaves
 * it. Calls in between look the module up anew and fall back to a resting answer or false when it,
 * or the agent's place in the crowd, is absent.
 */
#include "host/navigation/NavAgent.h"

#include "host/base/DevLog.h"
#include "host/core/Engine.h"
#include "host/navigation/NavigationModule.h"

#include <string>

namespace host {

namespace {

// Asks the crowd about `agent`, or answers `otherwise` while the agent is not walking a mesh.
template <class Question, class Answer>
Answer askCrowd(const NavigationModule* navigation, const NavAgent& agent, Question question, Answer otherwise) {
    if (!navigation) return otherwise;
    const NavAgentId id = navigation->crowdId(agent);
    // A true id implies a crowd: the module clears its members' ids whenever it drops the mesh, so
    // crowd() is not null here.
    return id ? question(*navigation->crowd(), id) : otherwise;
}

}  // namespace

NavigationModule* NavAgent::navigation() const { return engine().module<NavigationModule>(); }

void NavAgent::OnEnabled() {
    if (NavigationModule* module = navigation()) {
        module->join(*this);
    } else {
        engine().devLog().write("navigation agent '" + gameObject().name() + "': the engine has no navigation module");
    }
}

void NavAgent::OnDisabled() {
    if (NavigationModule* module = navigation()) module->leave(*this);
}

// Filled by position, and the fields are all floats: a changed order in NavAgentParams would still
// compile. The module compares the result with what it last sent, so changed fields reach the
// crowd at the next update.
NavAgentParams NavAgent::params() const { return {speed, acceleration, radius, height, stoppingDistance}; }

bool NavAgent::setDestination(Vec3 target) {
    NavigationModule* module = navigation();
    return module && module->setDestination(*this, target);
}

bool NavAgent::warp(Vec3 position) {
    NavigationModule* module = navigation();
    return module && module->warp(*this, position);
}

Vec3 NavAgent::destination() const {
    const NavigationModule* module = navigation();
    const std::optional<Vec3> held = module ? module->destination(*this) : std::nullopt;
    // Nothing is held before the first accepted destination or after the mesh is dropped.
    return held.value_or(transform().position());
}

Vec3 NavAgent::velocity() const {
    return askCrowd(
        navigation(), *this, [](const NavCrowd& crowd, NavAgentId id) { return crowd.velocity(id); }, Vec3::zero());
}

bool NavAgent::hasPath() const {
    return askCrowd(
        navigation(), *this, [](const NavCrowd& crowd, NavAgentId id) { return crowd.hasPath(id); }, false);
}

float NavAgent::remainingDistance() const {
    return askCrowd(
        navigation(), *this, [](const NavCrowd& crowd, NavAgentId id) { return crowd.remainingDistance(id); }, 0.0f);
}

bool NavAgent::isOnNavMesh() const {
    const NavigationModule* module = navigation();
    return module && module->crowdId(*this);
}

}  // namespace host
