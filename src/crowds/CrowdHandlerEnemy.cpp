/*
 * Keeps a rival crowd's member count in step with its visible formation, attack range and
 * ragdolls. References and slots are gathered in OnCreated, so they are ready when OnFirstFrame
 * takes the starting count from the live points. Later growth comes through SetPeopleInCrowd.
 */
#include "crowds/CrowdHandlerEnemy.h"

#include <algorithm>
#include <string>

#include "common/EraTable.h"
#include "common/MemberPaths.h"
#include "crowds/CollectAllyEnemy.h"
#include "crowds/CrowdFormation.h"
#include "host/base/DevLog.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"
#include "years/EnemyChangeEra.h"

void CrowdHandlerEnemy::OnCreated() {
    FindAnimators();
    enemyChangeEra = gameObject().getComponent<EnemyChangeEra>();
    hitRadiusObject = gameObject().findChild("collider");
}

void CrowdHandlerEnemy::OnFirstFrame() {
    if (auto* collectAllyEnemy = gameObject().getComponent<CollectAllyEnemy>())
        peopleInCrowd = collectAllyEnemy->livePoints / 100;
    ArrangeFireRange();
    ArrangePeopleOnCrowd(0);
}

// A rival that absorbs more members than it can show keeps the attack range of its full total.
void CrowdHandlerEnemy::SetPeopleInCrowd(int value) {
    if (value <= peopleInCrowd) return;
    // For example, going from 30 to 50 members gives a gain of 20. The range is sized for 50, then
    // the count drops to 37 and 20 ragdolls fall. The clamp must therefore stay after
    // ArrangeFireRange.
    const int shown = std::clamp(peopleInCrowd, 0, memberSlotCount);
    const int gained = value > shown ? value - shown : shown - value;
    peopleInCrowd = value;
    ArrangeFireRange();
    peopleInCrowd = std::clamp(peopleInCrowd, 0, memberSlotCount);
    ArrangePeopleOnCrowd(gained);
}

void CrowdHandlerEnemy::InstantiateRagdoll(int peopleDead) {
    const int count = peopleInCrowd;
    const int ragdollEra = ragdollEraOf(enemyChangeEra ? enemyChangeEra->currentEra : firstEra);
    for (int i = 0; i < peopleDead; ++i) {
        // From the 37th ragdoll on, the offset stays at 36, so further ones land on the same slot.
        // With a count of 37, offset 0 wraps round to slot 0.
        const int clampedI = std::clamp(i, 0, memberSlotCount - 1);
        engine().devLog().write("PEOPLE IN CROWD: " + std::to_string(count));
        engine().devLog().write("I VALUE: " + std::to_string(clampedI));
        spawnRagdoll(scene(), ragdollBody, gameObject(), animators, count + clampedI, ragdollEra);
    }
}

void CrowdHandlerEnemy::FindAnimators() { animators = findMemberSlots(gameObject(), enemyMemberName); }

void CrowdHandlerEnemy::ArrangePeopleOnCrowd(int peopleDead) {
    arrangeFormation(animators, peopleInCrowd);
    if (peopleDead > 0) InstantiateRagdoll(peopleDead);
}

void CrowdHandlerEnemy::ArrangeFireRange() {
    if (hitRadiusObject)
        hitRadiusObject->transform().setLocalScale(
            fireRangeScale(fireRange(baseFireRange, fireRangeIncrement, peopleInCrowd)));
}
