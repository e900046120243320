#pragma once
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/view/Animator.h"

class PlayerController;

// Drives the arena player's animator: running while the stick moves it, the rifle pose while the rifle is held,
// and the attack of the held weapon.
class PlayerAnimatorController : public host::ComponentOf<PlayerAnimatorController> {
public:
    host::Ref<PlayerController> playerController;  // on the same object
    host::Ref<host::Animator> playerAnimator;      // on the first child
    bool isMoving = false;                         // last "isRunning" written
    bool currentRifleState = false;                // last "IsRifleOn" written
    host::Ref<host::GameObject> gunsParent;        // the child "Weapons"

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    // Plays the attack animation of the held weapon.
    void ShootAnim();

private:
    float Speed() const;
};
