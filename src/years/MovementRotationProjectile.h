#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "common/Quat.h"
#include "common/Vec3.h"
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

namespace host {
class Scene;
}

// On the root of a thrown-object template: homes on its target while its model spins, and is put away on arrival,
// when the target is gone, or after its lifetime. Visual only.
//
// Copies put away are kept, inactive, for the next throws of their template (its copies share one store), so that
// a fight does not make and remove objects at every throw.
class MovementRotationProjectile : public host::ComponentOf<MovementRotationProjectile> {
public:
    static constexpr float arrivalDistance = 0.5f;  // closer than this to the target counts as arrived

    float speed = 10.0f;                      // world units per second. Level content
    Vec3 rotationSpeed{10.0f, 10.0f, 10.0f};  // spin of the model, degrees per second about its own axes. Level content
    static constexpr float destroyTimer = 3.0f;  // lifetime in seconds
    host::Ref<host::GameObject> child;           // the spinning model: the first child

    // A copy of `thrown` at `position`, turned as `rotation` and flying at `target`: one put away before if there
    // is one, else a new copy. A template without this component is copied as it is.
    static host::GameObject& launch(host::Scene& scene, const host::GameObject& thrown, Vec3 position, Quat rotation,
                                    host::Ref<host::GameObject> target);

    // What the projectile flies to; set by the throw right after the copy is made.
    host::Ref<host::GameObject> Target() const { return target; }
    void SetTarget(host::Ref<host::GameObject> value) { target = value; }

    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    using Store = std::vector<host::Ref<host::GameObject>>;

    host::Ref<host::GameObject> target;
    std::shared_ptr<Store> putAway_ = std::make_shared<Store>();  // shared by a template and its copies
    std::optional<double> dueTime_;                               // end of its lifetime, from its first update on
    bool done_ = false;                                           // to be put away after this frame's move

    // A copy put away before, made ready to fly again, or null.
    host::GameObject* takePutAway(const host::GameObject& thrown, Vec3 position, Quat rotation);
    void FollowTarget(Vec3 step);
    void putAway();
};
