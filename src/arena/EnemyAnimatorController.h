#pragma once
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/navigation/NavAgent.h"
#include "host/view/Animator.h"

// Drives an arena rival's animator: running while its navigation agent moves it, the rifle pose while the rifle is
// held, and the attack of the held weapon.
class EnemyAnimatorController : public host::ComponentOf<EnemyAnimatorController> {
public:
    host::Ref<host::NavAgent> navMesh;         // on the same object
    host::Ref<host::Animator> playerAnimator;  // on the first child
    bool isMoving = false;                     // last "isRunning" written
    bool currentRifleState = false;            // last "IsRifleOn" written
    host::Ref<host::GameObject> gunsParent;    // the child "Weapons"

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    // Plays the attack animation of the held weapon; called when the rival's shot starts.
    void ShootAnim();

private:
    float Speed() const;
};
