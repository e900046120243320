/*
 * Keeps a rival's bar in step with its live points and ends the crowd once they run out.
 * SliderCalculate stores who hit last, while OnUpdate polls the points; at zero or below,
 * Eliminate uses the stored hitter to decide who receives the members. Code that lowers the points
 * therefore has to report its hitter before the next update, or an earlier one is rewarded.
 */
#include "crowds/EnemyHealthBar.h"

#include "common/YearMath.h"
#include "crowds/CollectAlly.h"
#include "crowds/CollectAllyEnemy.h"
#include "crowds/CrowdHandlerEnemy.h"
#include "host/base/DevLog.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"
#include "hud/FeedbackSounds.h"
#include "hud/LeaderboardHandler.h"
#include "hud/PopTextHandler.h"
#include "match/GameManager.h"
#include "years/EnemyYear.h"

void EnemyHealthBar::OnCreated() {
    enemyCrowdHandler = gameObject().getComponent<CrowdHandlerEnemy>();
    enemyCollectAlly = gameObject().getComponent<CollectAllyEnemy>();
    enemyYear = gameObject().getComponent<EnemyYear>();
    popUpTexts = scene().findObjectOfType<PopTextHandler>();
    healthBarSlider = gameObject().getComponentInChildren<host::Slider>();
    leaderBoardHandler = scene().findObjectOfType<LeaderboardHandler>();
    if (!leaderBoardHandler) engine().devLog().write("LEADERBOARD YOK");
}

void EnemyHealthBar::OnFirstFrame() {
    gameManager = scene().findObjectOfType<GameManager>();
    // Null because nobody has hit this crowd yet; the call only draws the starting bar.
    SliderCalculate(nullptr);
}

void EnemyHealthBar::SliderCalculate(host::GameObject* damageSource) {
    // Stored ahead of the early return, so the hitter is known even when there is no slider to
    // redraw.
    lastHitSource = damageSource;
    if (!healthBarSlider || !enemyCollectAlly) return;
    const int members = enemyCrowdHandler ? enemyCrowdHandler->PeopleInCrowd() : 0;
    healthBarSlider->setValue(healthBarValue(enemyCollectAlly->livePoints, members));
}

void EnemyHealthBar::OnUpdate() {
    if (enemyCollectAlly && enemyCollectAlly->livePoints <= 0) Eliminate();
}

void EnemyHealthBar::Eliminate() {
    if (gameManager) gameManager->enemyCount -= 1;
    if (popUpTexts) popUpTexts->EnemyDestroyed();
    FeedbackSounds::PlayIn(scene(), SoundMoment::RivalEliminated);
    // Read once, so the winner's gain and the number passed for ragdolls agree.
    const int members = enemyCrowdHandler ? enemyCrowdHandler->PeopleInCrowd() : 0;
    if (lastHitSource) HandOverPeople(members);
    if (enemyCrowdHandler) enemyCrowdHandler->InstantiateRagdoll(members);
    // Zeroed before RefreshTexts, so the refresh already finds this rival's year at 0.
    if (enemyYear) enemyYear->enemyYearValue = 0.0f;
    if (leaderBoardHandler) leaderBoardHandler->RefreshTexts();
    scene().destroy(gameObject());
}

// The last hitter takes over this crowd's shown members.
void EnemyHealthBar::HandOverPeople(int peopleCount) {
    host::GameObject& winner = *lastHitSource;
    // The player and the rivals take people in through different components. A hitter tagged
    // "Player" is not tried as a rival, and one without the matching component receives nothing.
    if (winner.compareTag("Player")) {
        if (auto* player = winner.getComponent<CollectAlly>()) player->AddHealthAndPeople(peopleCount);
    } else if (auto* rival = winner.getComponent<CollectAllyEnemy>()) {
        rival->AddHealthAndPeople(peopleCount);
    }
}
