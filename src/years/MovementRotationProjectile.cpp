/*
 * Launches copies of a thrown object, flies them toward a target and keeps finished ones for later
 * launches. A copy joins the flying list when enabled, moves on each update and, once its time is
 * up, its target is gone or it has arrived, is deactivated and put away. The pool, the flying list
 * and the heading buffers sit in kin_, which a template and its copies must share for launch to
 * find what putAway stored. Headings are planned once a frame for the whole flying list, by
 * whichever projectile updates first.
 */
#include "years/MovementRotationProjectile.h"

#include <cstring>

#include "host/core/FrameTime.h"
#include "host/core/Scene.h"

host::GameObject& MovementRotationProjectile::launch(host::Scene& scene, const host::GameObject& thrown, Vec3 position,
                                                     Quat rotation, host::Ref<host::GameObject> target) {
    auto* kind = thrown.getComponent<MovementRotationProjectile>();
    host::GameObject* copy = kind ? kind->takePutAway(thrown, position, rotation) : nullptr;
    if (!copy) {
        copy = &scene.instantiate(thrown, position, Quat::identity());
        copy->transform().setRotation(rotation);
    }
    if (auto* projectile = copy->getComponent<MovementRotationProjectile>()) projectile->SetTarget(target);
    return *copy;
}

host::GameObject* MovementRotationProjectile::takePutAway(const host::GameObject& thrown, Vec3 position,
                                                          Quat rotation) {
    while (!kin_->putAway.empty()) {
        host::GameObject* copy = kin_->putAway.back().get();
        kin_->putAway.pop_back();
        auto* projectile = copy ? copy->getComponent<MovementRotationProjectile>() : nullptr;
        if (!projectile) continue;  // removed with its scene, or changed since
        copy->transform().setPosition(position);
        copy->transform().setRotation(rotation);
        // Undoes the spin the model gathered in its last flight.
        if (projectile->child && thrown.childCount() > 0) {
            projectile->child->transform().setLocalRotation(thrown.child(0).transform().localRotation());
        }
        // A due time left from the last flight could already have passed and would then end the
        // new one on its first update.
        projectile->dueTime_.reset();
        projectile->done_ = false;
        copy->setActive(true);
        return copy;
    }
    return nullptr;
}

// The list holds plain pointers that planHeadings follows, so a projectile has to leave it before
// it is destroyed.
void MovementRotationProjectile::OnEnabled() { kin_->flying.push_back(this); }

void MovementRotationProjectile::leaveFlight() { std::erase(kin_->flying, this); }

void MovementRotationProjectile::OnFirstFrame() {
    if (gameObject().childCount() > 0) child = gameObject().child(0);
}

void MovementRotationProjectile::OnUpdate() {
    const host::FrameTime& now = time();
    if (kin_->plannedFrame != now.frameCount) {
        kin_->plannedFrame = now.frameCount;
        planHeadings(*kin_);
    }
    // The lifetime counts from the first update, not from the launch: with a destroyTimer of 2 and
    // a first update at 10.0 it is due at 12.0.
    if (!dueTime_) dueTime_ = now.time + destroyTimer;
    if (now.time + host::FrameTime::dueTolerance >= *dueTime_) done_ = true;
    const float deltaTime = now.deltaTime;
    FollowTarget(Vec3::forward() * (speed * deltaTime));
    if (host::GameObject* model = child.get()) model->transform().rotate(spinBy(rotationSpeed * deltaTime));
    if (done_) putAway();
}

// Turns toward the target and flies `step` along the new heading. A projectile done this frame still moves in it.
void MovementRotationProjectile::FollowTarget(Vec3 step) {
    host::Transform& flight = transform();
    const host::GameObject* followed = target.get();
    if (!followed) {
        done_ = true;
        flight.translate(step);
        return;
    }
    const Vec3 start = flight.position();
    const Vec3 targetPosition = followed->transform().position();
    // Measured before the step, so an arrival made by this step is noticed on the next update.
    if (distance(start, targetPosition) < arrivalDistance) done_ = true;
    flight.turnAndTranslate(headingToward(start, targetPosition), step);
}

void MovementRotationProjectile::planHeadings(Kin& kin) {
    kin.directions.clear();
    for (MovementRotationProjectile* projectile : kin.flying) {
        projectile->plan_.reset();
        const host::GameObject* followed = projectile->target.get();
        if (!followed) continue;
        const Plan plan{projectile->transform().position(), followed->transform().position(), std::nullopt};
        kin.directions.push_back(plan.toward - plan.from);
        projectile->plan_ = plan;
    }
    kin.headings.resize(kin.directions.size());
    Quat::lookRotations(kin.directions, Vec3::up(), kin.headings);
    // `next` walks the compact arrays, which have no entry for projectiles without a target: with
    // three in flight and the second lacking one, the third reads index 1.
    std::size_t next = 0;
    for (MovementRotationProjectile* projectile : kin.flying) {
        if (!projectile->plan_) continue;
        // Being too close to turn leaves the heading empty, yet the index must still move past
        // that entry.
        if (!host::Transform::tooCloseToTurn(kin.directions[next])) projectile->plan_->heading = kin.headings[next];
        ++next;
    }
}

// The heading worked out ahead when it was worked out from these very positions, else worked out now.
std::optional<Quat> MovementRotationProjectile::headingToward(Vec3 from, Vec3 toward) {
    // Compared bit for bit, because a target or projectile may have moved since planning; a
    // difference only costs a fresh calculation.
    const bool planned = plan_ && std::memcmp(&plan_->from, &from, sizeof(Vec3)) == 0 &&
                         std::memcmp(&plan_->toward, &toward, sizeof(Vec3)) == 0;
    std::optional<Quat> heading =
        planned ? plan_->heading : host::Transform::lookRotationToward(from, toward, Vec3::up());
    plan_.reset();
    return heading;
}

Quat MovementRotationProjectile::spinBy(Vec3 degrees) {
    // The Euler conversion is repeated only when the angles change, as they do when the frame's
    // length varies.
    if (!spinDegrees_ || std::memcmp(&*spinDegrees_, &degrees, sizeof(Vec3)) != 0) {
        spinDegrees_ = degrees;
        spin_ = Quat::fromEuler(degrees);
    }
    return spin_;
}

void MovementRotationProjectile::putAway() {
    target = {};
    gameObject().setActive(false);
    kin_->putAway.push_back(gameObject());
}
