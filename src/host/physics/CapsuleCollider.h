#pragma once
#include "host/physics/Collider.h"

namespace host {

// Capsule along local y; `height` is the whole length, both caps included.
class CapsuleCollider : public ComponentOf<CapsuleCollider, Collider> {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);

protected:
    void describeShape(ColliderDesc& desc) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

}  // namespace host
