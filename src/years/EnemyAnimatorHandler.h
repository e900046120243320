#pragma once
#include <vector>

#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/view/Animator.h"

class EnemyController;

// On each member model of a rival crowd: shows whether the crowd walks (its controller tells it, see WalkFollowers),
// holds the era's weapon pose and plays the member's part of an attack (animation, then a thrown object).
class EnemyAnimatorHandler : public host::ComponentOf<EnemyAnimatorHandler> {
public:
    static constexpr float randomizer = 0.5f;  // upper bound, in seconds, of the random wait before an attack
    // Object thrown in each era, by era - 1; an empty entry throws nothing. Level content.
    std::vector<host::Ref<host::GameObject>> objectsToThrow;
    int currentWeapon = 1;                       // the last era given to ChangeWeapon
    bool isWalking = false;                      // written through SetIsWalking
    host::Ref<host::Animator> enemyAnimator;     // on the same object
    host::Ref<EnemyController> enemyController;  // on the nearest ancestor

    // Finds its crowd's controller and joins the members that follow its walking.
    void OnFirstFrame() override;

    // Called by the era switch with the new era.
    void ChangeWeapon(int param);
    // Called by the rival's attack detector on every member: throws the object of `eraCode` at `objectToFollow`.
    void Fire(int eraCode, host::Ref<host::GameObject> objectToFollow, float delay);
    // Called by the crowd's controller when the crowd starts or stops walking.
    void SetIsWalking(bool value);

private:
    host::Routine ObjectThrowWithDelay(int eraCode, host::Ref<host::GameObject> objectToFollow, float delay);
};
