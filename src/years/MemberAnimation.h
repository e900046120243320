#pragma once
#include <vector>

#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/view/Animator.h"

// What the player's and the rival members' animation handlers share: the walking flag, the era's weapon pose and
// the timed throw of the era's object.

// Crowd speed from which the player's members walk.
inline constexpr float walkingSpeed = 0.1f;
// Whether the player's members walk while their crowd moves at `crowdSpeed`.
inline bool isWalkingSpeed(float crowdSpeed) { return crowdSpeed >= walkingSpeed; }
// Stores a new walking state and mirrors it into the animator bool "isWalking"; the same state does nothing.
void setWalkingFlag(bool& isWalking, bool value, const host::Ref<host::Animator>& animator);
// Sets the animator bool of `era`'s weapon pose to true; a value outside the eras sets nothing.
void setEraPose(const host::Ref<host::Animator>& animator, int era);
// The template a member throws in `era` (its entry era - 1), or a missing reference.
host::Ref<host::GameObject> thrownObjectOfEra(const std::vector<host::Ref<host::GameObject>>& objectsToThrow, int era);
// One attack of `member`: waits a random time of 0 to `randomizer` seconds, sets "FireTrigger", waits `delay` / 2,
// then launches a copy of `thrown` from the member that homes on `objectToFollow`.
host::Routine throwAtTarget(host::Component& member, host::Ref<host::Animator> animator,
                            host::Ref<host::GameObject> thrown, host::Ref<host::GameObject> objectToFollow,
                            float randomizer, float delay);
