#pragma once
#include "host/physics/Collider.h"

namespace host {

// Sphere collider; its radius grows with the largest component of the object's scale.
class SphereCollider : public ComponentOf<SphereCollider, Collider> {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    void describeShape(ColliderDesc& desc) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace host
