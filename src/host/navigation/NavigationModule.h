#pragma once
#include "common/Vec3.h"
#include "host/base/Handle.h"
#include "host/core/EngineModule.h"
#include "host/core/Ref.h"
#include "host/navigation/mesh/NavAgentId.h"
#include "host/navigation/mesh/NavCrowd.h"
#include "host/navigation/mesh/NavMesh.h"
#include "host/navigation/mesh/NavMeshSettings.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace host {

class DevLog;
class Engine;
class NavAgent;
class NavMeshSource;

// Navigation for the running scene: once the scene is built, a navigation mesh from its active NavMeshSources and
// one crowd walking it with the scene's NavAgents. After the routines of every frame the crowd moves and each agent
// sets its object's x and z to its place on the mesh (the object's y is the game's). An object the game moved on
// its own since then (x or z) takes its agent along: the agent is warped there, or leaves the crowd while the
// object is off the mesh, and joins again once it is back on it.
//
// Sources and agents belong to the module while they are active and enabled; it holds them by presence-checked
// handles, so add the module to the engine before building a scene. Sources added after the build change the mesh
// only at the next rebuild().
class NavigationModule : public EngineModule {
public:
    // Problems (a mesh that cannot be built, agents off it) are written to `engine`'s developer log.
    explicit NavigationModule(Engine& engine, NavMeshSettings settings = {});
    ~NavigationModule() override;

    void afterRoutines(float deltaTime) override;
    void sceneBuilt() override;
    void sceneUnloading() override;

    // Builds the mesh from the sources now (nothing without sources) and puts every agent on it at its object's
    // position; agents lose their paths.
    void rebuild();
    const NavMesh& mesh() const { return mesh_; }
    // The crowd over the mesh; null while there is no mesh.
    const NavCrowd* crowd() const { return crowd_.get(); }

    // Called by NavMeshSource and NavAgent when they become active and enabled, and when they stop being so.
    void addSource(NavMeshSource& source);
    void removeSource(const NavMeshSource& source);
    void join(NavAgent& agent);
    void leave(const NavAgent& agent);

    // Called by NavAgent; see there.
    bool setDestination(const NavAgent& agent, Vec3 target);
    bool warp(NavAgent& agent, Vec3 position);
    std::optional<Vec3> destination(const NavAgent& agent) const;
    // The agent's id in crowd(); a false id while it is not walking the mesh.
    NavAgentId crowdId(const NavAgent& agent) const;

private:
    // An agent of the scene and its place in the crowd.
    struct Member {
        Ref<NavAgent> agent;
        NavAgentId id;                    // false while there is no mesh or the object is off it
        Vec3 placed;                      // the object's position when the module last placed it or followed it
        std::optional<Vec3> destination;  // mesh point the agent walks to, or last walked to
        Vec3 destinationAsked;            // that destination as the game gave it
        NavAgentParams sent;              // the agent's params as the crowd has them
        bool reportedOffMesh = false;     // the developer log has been told it could not join
        // The last destination asked for, as given, and its nearest mesh point (none: off the mesh): the game asks
        // for the same one frame after frame, and the look-up is made again only when it changes.
        struct Asked {
            Vec3 target;
            std::optional<Vec3> onMesh;
        };
        std::optional<Asked> lastAsked;
    };

    Member* find(const NavAgent& agent);
    const Member* find(const NavAgent& agent) const;
    NavMeshGeometry sourceGeometry() const;
    bool addToCrowd(Member& member, const NavAgent& agent, Vec3 position);
    void dropRemovedAgents();
    void prepare(Member& member, NavAgent& agent);
    void followObject(Member& member, NavAgent& agent);
    void placeObject(Member& member, NavAgent& agent);
    void dropMesh();
    void reportNoMesh();
    // The mesh point nearest to `target` for `member`, looked up only when the target is not the last one asked.
    std::optional<Vec3> nearestToAsked(Member& member, Vec3 target) const;

    DevLog* log_;
    NavMeshSettings settings_;
    NavMesh mesh_;
    std::unique_ptr<NavCrowd> crowd_;  // over mesh_, while it is built
    std::vector<Ref<NavMeshSource>> sources_;
    std::map<Handle, Member> members_;  // by the agent component's handle
    bool reportedNoMesh_ = false;       // the developer log has been told there is no mesh
};

}  // namespace host
