#pragma once
#include <cstring>
#include <optional>

#include "common/Quat.h"
#include "common/Vec3.h"

namespace host {

class GameObject;

enum class Space { Self, World };

// Position, rotation and scale of a scene object relative to its parent, with the derived world values.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { assign(localPosition_, p); }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q) { assign(localRotation_, q.normalized()); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { assign(localScale_, s); }
    Vec3 localEulerAngles() const { return localRotation_.euler(); }
    void setLocalEulerAngles(Vec3 degrees) { assign(localRotation_, Quat::fromEuler(degrees)); }

    Vec3 position() const { return world().position; }
    void setPosition(Vec3 worldPosition);
    Quat rotation() const { return world().rotation; }
    void setRotation(Quat worldRotation);
    Vec3 eulerAngles() const { return rotation().euler(); }
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::fromEuler(degrees)); }
    // Product of the scales from the root down to this object.
    Vec3 lossyScale() const { return world().scale; }

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }

    // Turns the forward axis toward a world point.
    void lookAt(Vec3 worldTarget, Vec3 worldUp = Vec3::up());
    // Turns to a world rotation (none: keeps the rotation it has), then translates by `offset` along the new axes, as
    // one change for the objects below (homing flight, with the heading from lookRotationToward).
    void turnAndTranslate(const std::optional<Quat>& worldHeading, Vec3 offset);
    // Rotation that turns the forward axis from `from` toward a world point; none when the point is (nearly) there.
    static std::optional<Quat> lookRotationToward(Vec3 from, Vec3 worldTarget, Vec3 worldUp);
    // Whether a target this close (the difference of positions) gives no heading: lookRotationToward has none.
    static bool tooCloseToTurn(Vec3 toTarget) { return toTarget.sqrLength() < 1e-12f; }
    void rotate(Vec3 eulerDegrees, Space space = Space::Self) { rotate(Quat::fromEuler(eulerDegrees), space); }
    // Turns by a rotation worked out before (by Quat::fromEuler, say).
    void rotate(Quat delta, Space space = Space::Self);
    void translate(Vec3 offset, Space space = Space::Self);

    Vec3 transformPoint(Vec3 localPoint) const;
    Vec3 inverseTransformPoint(Vec3 worldPoint) const;
    Vec3 transformDirection(Vec3 localDirection) const { return rotation() * localDirection; }

    // The object was given another parent: its world values derive afresh.
    void parentChanged() { moved(); }

private:
    // The world values, derived from the parent's with the same arithmetic at every depth.
    struct World {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    const Transform* parentTransform() const;
    // Local values that put this object at a world position or rotation under its parent.
    Vec3 localPositionFor(Vec3 worldPosition) const;
    Quat localRotationFor(Quat worldRotation) const;
    // The world values, brought up to date first when this object or one above it has moved since.
    const World& world() const { return worldStale_ ? refreshWorld() : world_; }
    const World& refreshWorld() const;
    // Marks the world values of this object and of everything below it out of date. An object whose values are
    // out of date has all of its descendants out of date too, so the walk stops at the first one that already is.
    void moved();
    // Stores a local value; the world values below stay valid when it keeps the very same bits (objects pinned or
    // held in place are set at every frame).
    template <class T>
    void assign(T& local, T value) {
        if (std::memcmp(&local, &value, sizeof(T)) == 0) return;
        local = value;
        moved();
    }

    GameObject* owner_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::one();
    mutable World world_;
    mutable bool worldStale_ = true;
};

}  // namespace host
