#pragma once
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/ui/Slider.h"

class CollectAllyEnemy;
class CrowdHandlerEnemy;
class EnemyYear;
class GameManager;
class LeaderboardHandler;
class PopTextHandler;

// A rival crowd's health bar, its last hitter, and its elimination once its live points run out.
class EnemyHealthBar : public host::ComponentOf<EnemyHealthBar> {
public:
    host::Ref<GameManager> gameManager;
    host::Ref<CrowdHandlerEnemy> enemyCrowdHandler;
    host::Ref<CollectAllyEnemy> enemyCollectAlly;
    host::Ref<EnemyYear> enemyYear;
    host::Ref<PopTextHandler> popUpTexts;
    host::Ref<host::GameObject> lastHitSource;  // the crowd root that hit this crowd last, or none
    host::Ref<host::Slider> healthBarSlider;
    host::Ref<LeaderboardHandler> leaderBoardHandler;

    void OnCreated() override;
    void OnFirstFrame() override;
    // The elimination check.
    void OnUpdate() override;

    // Records `damageSource` (null clears it) as the last hitter and redraws the bar.
    void SliderCalculate(host::GameObject* damageSource);

private:
    void Eliminate();
    void HandOverPeople(int peopleCount);
};
