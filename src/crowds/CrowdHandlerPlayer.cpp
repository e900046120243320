/*
 * Keeps the player's member count in step with the visible formation, the attack range and the
 * body's box collider. The setup order matches the rival's handler, but growth drops no ragdolls;
 * those come only from InstantiateRagdoll.
 */
#include "crowds/CrowdHandlerPlayer.h"

#include <algorithm>
#include <string>

#include "common/EraTable.h"
#include "common/MemberPaths.h"
#include "crowds/CollectAlly.h"
#include "crowds/CrowdFormation.h"
#include "host/base/DevLog.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"
#include "host/physics/BoxCollider.h"
#include "years/ChangeEra.h"

void CrowdHandlerPlayer::OnCreated() {
    boxCollider = gameObject().getComponent<host::BoxCollider>();
    FindAnimators();
    changeEra = gameObject().getComponent<ChangeEra>();
    hitRadiusObject = gameObject().findChild("collider");
}

void CrowdHandlerPlayer::OnFirstFrame() {
    // Searches the whole scene for the pool; if there is none, the count keeps its initial value.
    if (auto* collectAlly = scene().findObjectOfType<CollectAlly>()) peopleInCrowd = collectAlly->livePoints / 100;
    ArrangeFireRange();
    ArrangePeopleOnCrowd();
}

void CrowdHandlerPlayer::SetPeopleInCrowd(int value) {
    if (value <= peopleInCrowd) return;
    // Limited before the range is sized, so members beyond the slots add no reach, unlike for a
    // rival.
    peopleInCrowd = std::min(value, memberSlotCount);
    ArrangeFireRange();
    ArrangePeopleOnCrowd();
}

void CrowdHandlerPlayer::InstantiateRagdoll() {
    const int count = peopleInCrowd;
    engine().devLog().write("activate ragdoll " + std::to_string(count));
    const int ragdollEra = ragdollEraOf(changeEra ? changeEra->currentEra : firstEra);
    // Drops one ragdoll per member and leaves the count unchanged. With 20 members the numbers run
    // from 20 to 39, and the last three wrap to slots 0, 1 and 2.
    for (int i = 0; i < count; ++i) spawnRagdoll(scene(), ragdollBody, gameObject(), animators, count + i, ragdollEra);
}

void CrowdHandlerPlayer::FindAnimators() { animators = findMemberSlots(gameObject(), playerMemberName); }

void CrowdHandlerPlayer::ArrangePeopleOnCrowd() { arrangeFormation(animators, peopleInCrowd); }

// The body grows four times as fast as the attack range, so that rivals reach a large crowd from further off.
void CrowdHandlerPlayer::ArrangeFireRange() {
    if (hitRadiusObject)
        hitRadiusObject->transform().setLocalScale(
            fireRangeScale(fireRange(baseFireRange, fireRangeIncrement, peopleInCrowd)));
    if (boxCollider)
        boxCollider->setSize(fireRangeScale(fireRange(baseFireRange, fireRangeIncrement, 4 * peopleInCrowd) + 0.2f));
}
