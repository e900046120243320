/*
 * Holds a sphere's unscaled radius, signals real changes through shapeChanged and fills in the
 * shape fields of a description.
 */
#include "host/physics/SphereCollider.h"

namespace host {

void SphereCollider::setRadius(float radius) {
    if (radius_ == radius) return;
    radius_ = radius;
    shapeChanged();
}

void SphereCollider::describeShape(ColliderDesc& desc) const {
    desc.shape = ColliderShape::Sphere;
    desc.radius = radius_;
}

}  // namespace host
