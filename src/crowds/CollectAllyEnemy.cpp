/*
 * Adds the members of a beaten crowd to a rival's member count and live points, then redraws its
 * health bar.
 */
#include "crowds/CollectAllyEnemy.h"

#include "crowds/CrowdHandlerEnemy.h"
#include "crowds/EnemyHealthBar.h"
#include "crowds/LivePoints.h"
#include "host/base/DevLog.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"

namespace {
constexpr int absorbedLivePointsCap = 99999999;
}

void CollectAllyEnemy::OnFirstFrame() {
    healthBar = gameObject().getComponent<EnemyHealthBar>();
    crowdHandlerEnemy = gameObject().getComponent<CrowdHandlerEnemy>();
}

void CollectAllyEnemy::AddHealthAndPeople(int peopleCount) {
    engine().devLog().write("ally taken");
    // Runs before the points change. The handler resizes the attack range and may drop ragdolls
    // within this call, so those effects come before the bar is redrawn.
    if (crowdHandlerEnemy)
        crowdHandlerEnemy->SetPeopleInCrowd(membersAfterRecruits(crowdHandlerEnemy->PeopleInCrowd(), peopleCount));
    livePoints = livePointsAfterRecruits(livePoints, peopleCount, absorbedLivePointsCap);
    // Redrawing without a source also clears this crowd's own last hitter.
    if (healthBar) healthBar->SliderCalculate(nullptr);
}
