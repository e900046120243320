#pragma once
#include "common/Vec3.h"
#include "host/physics/Collider.h"

namespace host {

// A character's body and its own capsule collider (like a CapsuleCollider): moved only by move(), sliding along solid
// static colliders and solid rigid bodies; never pushed by the simulation.
class CharacterMover : public ComponentOf<CharacterMover, Collider>, public BodyMarker {
public:
    float radius() const;
    void setRadius(float radius);
    float height() const;
    void setHeight(float height);

    // Moves the object by `displacement`, sliding where it is blocked. Without a physics module the object simply
    // moves by the displacement.
    void move(Vec3 displacement);
    // Standing on ground after the last move.
    bool isGrounded() const { return grounded_; }

    void OnEnabled() override;
    void OnDestroyed() override;

protected:
    void describeShape(ColliderDesc& desc) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    bool grounded_ = false;
};

}  // namespace host
