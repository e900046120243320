#pragma once
#include <cstdint>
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
//
// The first of a template's copies to move in a frame works out the headings of all of them at once, which lets the
// square roots and divisions of different copies overlap. Each copy takes its heading from there only when its own
// position and its target's are still those it was worked out from, so it gets the very bits it would work out.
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

    MovementRotationProjectile() = default;
    MovementRotationProjectile(const MovementRotationProjectile&) = default;  // a copy joins the flight when enabled
    ~MovementRotationProjectile() override { leaveFlight(); }

    void OnEnabled() override;
    void OnDisabled() override { leaveFlight(); }
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    // A heading worked out ahead, with the positions it was worked out from.
    struct Plan {
        Vec3 from;
        Vec3 toward;
        std::optional<Quat> heading;
    };
    // Shared by a template and its copies.
    struct Kin {
        std::vector<host::Ref<host::GameObject>> putAway;  // copies put away, to fly again
        std::vector<MovementRotationProjectile*> flying;   // the enabled ones
        std::optional<uint64_t> plannedFrame;              // the frame whose headings were last worked out
        std::vector<Vec3> directions;                      // kept from frame to frame, as is the next
        std::vector<Quat> headings;
    };

    host::Ref<host::GameObject> target;
    std::shared_ptr<Kin> kin_ = std::make_shared<Kin>();
    std::optional<double> dueTime_;  // end of its lifetime, from its first update on
    bool done_ = false;              // to be put away after this frame's move
    std::optional<Plan> plan_;
    std::optional<Vec3> spinDegrees_;  // the model's last turn in a frame, in Euler angles and as a rotation
    Quat spin_;

    // A copy put away before, made ready to fly again, or null.
    host::GameObject* takePutAway(const host::GameObject& thrown, Vec3 position, Quat rotation);
    static void planHeadings(Kin& kin);
    std::optional<Quat> headingToward(Vec3 from, Vec3 toward);
    void FollowTarget(Vec3 step);
    // The model's turn for these angles: the one of the frame before while the angles keep their bits.
    Quat spinBy(Vec3 degrees);
    void putAway();
    void leaveFlight();
};
