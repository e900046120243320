/*
 * Stores a capsule's radius and whole height, calls shapeChanged() only when a value differs, and
 * passes both unhalved into the shape description.
 */
#include "host/physics/CapsuleCollider.h"

namespace host {

void CapsuleCollider::setRadius(float radius) {
    if (radius_ == radius) return;
    radius_ = radius;
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    if (height_ == height) return;
    height_ = height;
    shapeChanged();
}

void CapsuleCollider::describeShape(ColliderDesc& desc) const {
    desc.shape = ColliderShape::Capsule;
    desc.radius = radius_;
    desc.height = height_;
}

}  // namespace host
