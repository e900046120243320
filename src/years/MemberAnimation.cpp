/*
 * Gives both kinds of member handler their animator updates and the throw; the handlers keep the
 * walking flag, animator and object list and pass them in.
 */
#include "years/MemberAnimation.h"

#include <string>

#include "common/EraTable.h"
#include "host/base/Random.h"
#include "host/core/Engine.h"
#include "years/MovementRotationProjectile.h"

void setWalkingFlag(bool& isWalking, bool value, const host::Ref<host::Animator>& animator) {
    if (value == isWalking) return;
    isWalking = value;
    if (animator) animator->setBool("isWalking", value);
}

void setEraPose(const host::Ref<host::Animator>& animator, int era) {
    if (!isEra(era) || !animator) return;
    animator->setBool(std::string(eraPoseNames[static_cast<std::size_t>(era - firstEra)]), true);
}

host::Ref<host::GameObject> thrownObjectOfEra(const std::vector<host::Ref<host::GameObject>>& objectsToThrow, int era) {
    // Era 3 uses entry 2, so it needs a list of at least three entries.
    const int entry = era - firstEra;
    if (entry < 0 || entry >= static_cast<int>(objectsToThrow.size())) return {};
    return objectsToThrow[static_cast<std::size_t>(entry)];
}

// The object and animator references are taken by value so that they outlast the waits, but
// `member` is a plain reference and must stay alive until the routine ends.
host::Routine throwAtTarget(host::Component& member, host::Ref<host::Animator> animator,
                            host::Ref<host::GameObject> thrown, host::Ref<host::GameObject> objectToFollow,
                            float randomizer, float delay) {
    co_await host::WaitSeconds{member.engine().random().range(0.0f, randomizer)};
    if (animator) animator->setTrigger("FireTrigger");
    co_await host::WaitSeconds{delay * 0.5f};
    // Tested after both waits, when the trigger is already set; the start position is likewise
    // read only now, so the object leaves from where the member then stands.
    if (!thrown) co_return;
    const host::Transform& from = member.transform();
    MovementRotationProjectile::launch(member.scene(), *thrown, from.position(), from.rotation(), objectToFollow);
}
