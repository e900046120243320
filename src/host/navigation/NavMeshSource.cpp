/*
 * Describes an object's box to the navigation mesh. Enabling only registers the source; the module
 * calls addTo during a rebuild, so the transform and kind are read then.
 */
#include "host/navigation/NavMeshSource.h"

#include "host/core/Engine.h"
#include "host/core/Transform.h"
#include "host/navigation/NavigationModule.h"

#include <cmath>

namespace host {

NavMeshGeometry::Box NavMeshSource::worldBox() const {
    const Vec3 scale = transform().lossyScale();
    // Half of each side, with abs because a mirrored object has negative scale: (4, 1, -2) gives
    // (2, 0.5, 1).
    const Vec3 halfExtents{std::abs(scale.x) * 0.5f, std::abs(scale.y) * 0.5f, std::abs(scale.z) * 0.5f};
    return {transform().position(), transform().rotation(), halfExtents};
}

void NavMeshSource::addTo(NavMeshGeometry& geometry) const {
    if (kind == Kind::Ground) {
        geometry.addGround(worldBox());
    } else {
        geometry.addObstacle(worldBox());
    }
}

void NavMeshSource::OnEnabled() {
    if (NavigationModule* navigation = engine().module<NavigationModule>()) navigation->addSource(*this);
}

void NavMeshSource::OnDisabled() {
    if (NavigationModule* navigation = engine().module<NavigationModule>()) navigation->removeSource(*this);
}

}  // namespace host
