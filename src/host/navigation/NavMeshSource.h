#pragma once
#include "host/core/Component.h"
#include "host/navigation/mesh/NavMeshGeometry.h"

namespace host {

// Marks its object's box for the navigation mesh: a unit cube scaled by the object's world scale, at the object's
// world position and rotation (as primitive boxes are drawn and collide). While it is active and enabled it
// belongs to the engine's NavigationModule, which builds the mesh from its sources once the scene is built.
class NavMeshSource : public ComponentOf<NavMeshSource> {
public:
    enum class Kind { Ground, Obstacle };

    Kind kind = Kind::Ground;  // ground is walked on; an obstacle blocks agents wherever it stands

    NavMeshGeometry::Box worldBox() const;
    // Adds the box to `geometry` as ground or obstacle, by kind.
    void addTo(NavMeshGeometry& geometry) const;

    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace host
