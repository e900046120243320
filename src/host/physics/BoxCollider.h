#pragma once
#include "common/Vec3.h"
#include "host/physics/Collider.h"

namespace host {

// Box collider; `size` is the whole edge lengths in local units (default 1, 1, 1).
class BoxCollider : public ComponentOf<BoxCollider, Collider> {
public:
    Vec3 size() const { return size_; }
    void setSize(Vec3 size);

protected:
    void describeShape(ColliderDesc& desc) const override;

private:
    Vec3 size_ = Vec3::one();
};

}  // namespace host
