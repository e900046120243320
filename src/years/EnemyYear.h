#pragma once
#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/ui/Text.h"

class CollectAlly;
class HealthBar;
class LeaderboardHandler;
class PlayerYear;

// A rival crowd's year and the damage exchange of its hits, on the player or on another rival.
class EnemyYear : public host::ComponentOf<EnemyYear> {
public:
    float enemyYearValue = 100.0f;
    float defaultYearValue = 500.0f;  // threshold year: flat gain below, percentage from here on
    float defaultDamage = 50.0f;      // flat gain; also the live points taken from a rival per hit
    float damageValue = 10.0f;        // percentage gain
    float tempValue = 0.0f;           // the last percentage gain
    host::Ref<LeaderboardHandler> leaderboardHandler;
    host::Ref<CollectAlly> collectAlly;   // the player's crowd
    host::Ref<HealthBar> healthBar;       // the player's health bar
    host::Ref<host::Text> enemyYearText;  // "EnemyCanvas/Enemy Year Text"

    void OnFirstFrame() override;

    // This rival hits the player's crowd; the victim is always the scene's CollectAlly.
    void DamageCalculation(PlayerYear& playerYear);
    // This rival hits the rival owning `incomingEnemyYear`.
    void DamageCalculationOnAnotherEnemy(EnemyYear& incomingEnemyYear);

private:
    float Gain();
    void RefreshText();
    void RefreshLeaderboard();
};
