#pragma once
#include "common/Vec2.h"
#include "common/Vec3.h"
#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/core/Shared.h"
#include "host/input/InputAction.h"
#include "years/WalkFollowers.h"

class AnimatorHandler;

namespace host {
class CharacterMover;
class GameObject;
}  // namespace host

// Moves the player's crowd object with the stick: reads the movement action every frame, walks with the
// character mover at a speed raised by the bought speed upgrade, applies gravity, pins the object to the
// ground height and turns it toward its target or its walking direction.
class PlayerController : public host::ComponentOf<PlayerController> {
public:
    static constexpr const char* defaultStickPath = "<Gamepad>/leftStick";

    host::Ref<host::CharacterMover> charController;  // on the same object, found when created
    // The movement action, reading the stick's control; the content binds it to the stick's control path.
    host::InputAction joystick = host::InputAction::value2D(defaultStickPath);
    float speedInspector = 10.0f;  // this level's base speed, copied into `speed` at the first frame
    // Current base speed in units per second; raised and lowered by speed boosts.
    inline static host::Shared<float> speed{10.0f};
    float turnSmoothCoef = 0.1f;            // smoothing time, in seconds, of the turn toward the walking direction
    float strength = 15.0f;                 // tuning value carried for the content; nothing reads it
    float speedIncreaseCoefficient = 0.5f;  // speed added per bought speed upgrade

    int SpeedUpgrade() const { return speedUpgrade_; }
    void SetSpeedUpgrade(int level) { speedUpgrade_ = level; }

    float turnSmoothVelocity = 0.0f;  // degrees per second, carried by the turn smoothing
    float vertical = 0.0f;            // last stick value, vertical axis
    float horizontal = 0.0f;          // last stick value, horizontal axis
    Vec3 direction{};                 // this frame's walking direction on the ground (unit), or zero at rest
    WalkFollowers<AnimatorHandler> walkFollowers;  // the members, told when the crowd starts or stops walking
    Vec3 gravityForce{};                           // acceleration used while airborne, from the physics setting
    Vec3 currentGravityForce{};                    // fall velocity accumulated while airborne
    // Ground height of every crowd object.
    inline static host::Shared<float> staticYPos{0.027f};

    // 1 while the stick is deflected, 0 at rest.
    float PlayerSpeed() const;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    // Walks while the match has started; the members follow the walking direction at every frame.
    void OnUpdate() override;
    void OnPhysicsStep() override;

    // Faces `target` at once (yaw only); without a present target, turns smoothly toward the walking direction.
    void LookAt(host::Ref<host::GameObject> target);

    // Critically damped turn from `current` toward `target` degrees along the shortest way round; updates
    // `velocity` (degrees per second).
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);

private:
    void Move();
    // Takes this frame's stick value into `horizontal`, `vertical` and `direction`.
    Vec2 ReadStick();
    void ControlCharacter();
    void HandleGravity();
    void PinToGround();
    float DeltaTime() const;

    int speedUpgrade_ = 0;  // backing value of SpeedUpgrade
};
