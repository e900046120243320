/*
 * Drives the crowd object from the stick. In a started match each frame reads the stick, walks,
 * applies gravity and then overwrites the height; the members are told afterwards, from the
 * `direction` that reading left behind. LookAt uses the same `direction`, so it turns by the
 * latest reading. `speed` and `staticYPos` are static and thus shared beyond one instance, whereas
 * the upgrade level belongs to the instance and is added at each step.
 */
#include "movement/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "common/Quat.h"
#include "common/StoredKeys.h"
#include "economy/UpgradeLevel.h"
#include "host/core/Engine.h"
#include "host/core/FrameTime.h"
#include "host/core/GameObject.h"
#include "host/physics/CharacterMover.h"
#include "host/physics/PhysicsModule.h"
#include "host/store/Store.h"
#include "match/GameManager.h"
#include "years/AnimatorHandler.h"
#include "years/MemberAnimation.h"

namespace {

constexpr float degreesPerRadian = 57.29578f;
constexpr float restingDeflection = 0.1f;  // walking directions shorter than this count as the stick at rest
constexpr Vec3 gravityWithoutPhysics{0.0f, -9.81f, 0.0f};

// Heading in degrees about the vertical axis of a direction on the ground (0 along +z, 90 along +x).
float headingOf(Vec3 groundDirection) { return std::atan2(groundDirection.x, groundDirection.z) * degreesPerRadian; }

Quat yawRotation(float yawDegrees) { return Quat::fromEuler({0.0f, yawDegrees, 0.0f}); }

}  // namespace

float PlayerController::PlayerSpeed() const { return direction.length(); }

void PlayerController::OnCreated() {
    const host::PhysicsModule* physics = host::PhysicsModule::of(*this);
    gravityForce = physics ? physics->gravity() : gravityWithoutPhysics;
    charController = gameObject().getComponent<host::CharacterMover>();
    // Read from the store only here; later changes have to come through SetSpeedUpgrade.
    SetSpeedUpgrade(storedUpgradeLevel(engine().store(), storedKeys::speed));
}

void PlayerController::OnEnabled() { joystick.enable(engine()); }

void PlayerController::OnDisabled() { joystick.disable(); }

// The static `speed` outlives this object, so the level's base value replaces whatever was left in
// it.
void PlayerController::OnFirstFrame() { speed = speedInspector; }

void PlayerController::OnUpdate() {
    if (GameManager::isGameStarted) Move();
    walkFollowers.follow(isWalkingSpeed(PlayerSpeed()));
}

void PlayerController::Move() {
    if (GameManager::isGameFinished) {
        ReadStick();  // no walking after the win, but the walking direction still comes to rest with the stick
    } else {
        ControlCharacter();
        HandleGravity();
    }
    // Comes after both moves, because the mover may have changed the height.
    PinToGround();
}

void PlayerController::OnPhysicsStep() { PinToGround(); }

Vec2 PlayerController::ReadStick() {
    const Vec2 stick = joystick.readValue2D();
    horizontal = stick.x;
    vertical = stick.y;
    // Normalizing drops how far the stick is pushed, so the raw value is returned for callers that
    // need its length.
    direction = Vec3{stick.x, 0.0f, stick.y}.normalized();
    return stick;
}

void PlayerController::ControlCharacter() {
    const float deflection = ReadStick().length();
    if (direction.length() < restingDeflection || !charController) return;
    const Vec3 moveDirection = (yawRotation(headingOf(direction)) * Vec3::forward()).normalized();
    const float effectiveSpeed = speed + speedIncreaseCoefficient * static_cast<float>(SpeedUpgrade());
    // With speed 10, coefficient 0.5 and upgrade level 4 the full speed is 12; a half-pushed stick
    // walks at 6, or 0.12 units in a frame of 0.02 s.
    charController->move(moveDirection * deflection * effectiveSpeed * DeltaTime());
}

void PlayerController::HandleGravity() {
    if (!charController) return;
    if (charController->isGrounded()) {
        // Clearing the fall velocity on the ground makes the next fall start from rest.
        currentGravityForce = Vec3::zero();
        return;
    }
    currentGravityForce += gravityForce * DeltaTime();
    // The frame time enters twice: once turning acceleration into velocity, once turning velocity
    // into distance. From rest at -9.81 and 0.02 s, the velocity becomes about -0.196 and the step
    // about -0.004.
    charController->move(currentGravityForce * DeltaTime());
}

void PlayerController::PinToGround() {
    const Vec3 position = transform().position();
    transform().setPosition({position.x, staticYPos, position.z});
}

void PlayerController::LookAt(host::Ref<host::GameObject> target) {
    if (target) {
        transform().lookAt(target->transform().position());
        transform().setRotation(yawRotation(transform().eulerAngles().y));
        return;
    }
    // At rest there is no heading to turn to, so the present rotation stays.
    if (direction.length() < restingDeflection) return;
    const float yaw = SmoothDampAngle(transform().eulerAngles().y, headingOf(direction), turnSmoothVelocity,
                                      turnSmoothCoef, DeltaTime());
    transform().setRotation(yawRotation(yaw));
}

float PlayerController::SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                                        float deltaTime) {
    const float difference = target - current;
    // Wraps the difference into one turn, then takes the shorter side. From 350 to 10 the
    // difference of -340 becomes 20 and the goal 370; from 10 to 350 it becomes -20 and the goal
    // -10. The result may thus lie outside 0 to 360, which is harmless once it becomes a rotation.
    float turn = std::clamp(difference - std::floor(difference / 360.0f) * 360.0f, 0.0f, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    const float goal = current + turn;
    const float change = current - goal;

    // The lower limit keeps a smoothing time of zero from dividing by zero.
    const float omega = 2.0f / std::max(smoothTime, 0.0001f);
    const float x = omega * deltaTime;
    // Approximates exp(-x) with a polynomial: a smoothing time of 0.1 and a frame of 0.02 s give x
    // = 0.4 and a damping of about 0.67. A 20 degree turn from rest then advances about 1.2
    // degrees in its first frame.
    const float damping = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float step = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * step) * damping;
    float result = goal + (change + step) * damping;

    // The test depends on the side the turn comes from. Stopping at the goal and clearing the
    // velocity keeps the turn from swinging past and back.
    const bool overshoots = (goal - current > 0.0f) ? result > goal : result <= goal;
    if (overshoots) {
        result = goal;
        velocity = 0.0f;
    }
    return result;
}

float PlayerController::DeltaTime() const { return time().deltaTime; }
