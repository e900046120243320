/*
 * Settles the hits of a rival crowd: the attacker's year grows, the victim's live points are
 * reduced and the displays are refreshed. Both kinds of hit take the growth from Gain, which
 * depends on the year before the hit. Against the player the same amount is charged to the live
 * points, while another rival is charged the flat defaultDamage.
 */
#include "years/EnemyYear.h"

#include "common/YearMath.h"
#include "crowds/CollectAlly.h"
#include "crowds/CollectAllyEnemy.h"
#include "crowds/EnemyHealthBar.h"
#include "crowds/HealthBar.h"
#include "crowds/LivePoints.h"
#include "host/core/GameObject.h"
#include "host/core/Scene.h"
#include "hud/FeedbackSounds.h"
#include "hud/LeaderboardHandler.h"

void EnemyYear::OnFirstFrame() {
    if (host::GameObject* yearText = gameObject().find("EnemyCanvas/Enemy Year Text"))
        enemyYearText = yearText->getComponent<host::Text>();
    leaderboardHandler = scene().findObjectOfType<LeaderboardHandler>();
    collectAlly = scene().findObjectOfType<CollectAlly>();
    healthBar = scene().findObjectOfType<HealthBar>();
    RefreshText();
}

void EnemyYear::DamageCalculation(PlayerYear& /*playerYear*/) {
    // Taken once, before the year grows, so the player's loss and the rival's growth use one
    // amount; with the default values a year of 100 gains 50 and becomes 150.
    const float gain = Gain();
    if (collectAlly) collectAlly->livePoints = livePointsAfterHit(collectAlly->livePoints, gain);
    if (healthBar) healthBar->SliderCalculate();
    FeedbackSounds::PlayIn(scene(), SoundMoment::PlayerHit);
    enemyYearValue += gain;
    RefreshText();
    RefreshLeaderboard();
}

void EnemyYear::DamageCalculationOnAnotherEnemy(EnemyYear& incomingEnemyYear) {
    enemyYearValue += Gain();
    RefreshText();
    host::GameObject& victim = incomingEnemyYear.gameObject();
    // A rival always takes the flat amount from another rival, whatever its own gain.
    if (auto* victimPoints = victim.getComponent<CollectAllyEnemy>())
        victimPoints->livePoints = livePointsAfterHit(victimPoints->livePoints, defaultDamage);
    if (auto* victimBar = victim.getComponent<EnemyHealthBar>()) victimBar->SliderCalculate(&gameObject());
    RefreshLeaderboard();
}

float EnemyYear::Gain() {
    const float gain = yearGain(enemyYearValue, defaultYearValue, defaultDamage, damageValue);
    // Below the threshold tempValue keeps its earlier amount, so there it isn't the gain of the
    // latest hit.
    if (enemyYearValue >= defaultYearValue) tempValue = gain;
    return gain;
}

void EnemyYear::RefreshText() {
    if (enemyYearText) enemyYearText->text = formatYear(enemyYearValue);
}

void EnemyYear::RefreshLeaderboard() {
    // Retries the lookup, since the first frame may have found no leaderboard.
    if (!leaderboardHandler) leaderboardHandler = scene().findObjectOfType<LeaderboardHandler>();
    if (leaderboardHandler) leaderboardHandler->RefreshTexts();
}
