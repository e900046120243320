#pragma once
#include <vector>

#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/view/Animator.h"

class PlayerController;

// On each member model of the player's crowd: shows whether the crowd walks (its controller tells it, see
// WalkFollowers), holds the era's weapon pose and plays the member's part of an attack (animation, then a thrown
// object).
class AnimatorHandler : public host::ComponentOf<AnimatorHandler> {
public:
    static constexpr float randomizer = 0.5f;  // upper bound, in seconds, of the random wait before an attack
    // Object thrown in each era, by era - 1; an empty entry throws nothing. Level content.
    std::vector<host::Ref<host::GameObject>> objectsToThrow;
    host::Ref<host::Animator> playerAnimator;      // on the same object
    int currentWeapon = 1;                         // the last era given to ChangeWeapon
    host::Ref<PlayerController> playerController;  // on the nearest ancestor
    bool isWalking = false;                        // written through SetIsWalking

    // Finds its crowd's controller and joins the members that follow its walking.
    void OnFirstFrame() override;

    // Called by the era switch with the new era.
    void ChangeWeapon(int param);
    // Called by the attack detector on every member: throws the object of `eraCode` at `objectToFollow`.
    void Fire(int eraCode, host::Ref<host::GameObject> objectToFollow, float delay);
    // Called by the crowd's controller when the crowd starts or stops walking.
    void SetIsWalking(bool value);

private:
    host::Routine ObjectThrowWithDelay(int eraCode, host::Ref<host::GameObject> objectToFollow, float delay);
};
