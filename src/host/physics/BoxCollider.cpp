/*
 * Stores a box's edge lengths, signals real changes through shapeChanged(), and describes the
 * shape by half extents.
 */
#include "host/physics/BoxCollider.h"

namespace host {

void BoxCollider::setSize(Vec3 size) {
    if (size_ == size) return;
    size_ = size;
    shapeChanged();
}

void BoxCollider::describeShape(ColliderDesc& desc) const {
    desc.shape = ColliderShape::Box;
    desc.halfExtents = size_ * 0.5f;
}

}  // namespace host
