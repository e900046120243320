#pragma once
#include <string>
#include <vector>

#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/services/ProgressionStatus.h"
#include "host/ui/Text.h"
#include "host/view/Animator.h"

class CollectAlly;
class EnemyYear;
class LeaderboardHandler;
class YearPoints;

// The player's crowd year: the damage exchange of the player's hits, the year display, and the two ends of
// the match (the win screen after a win, the loss when the crowd runs out of live points).
class PlayerYear : public host::ComponentOf<PlayerYear> {
public:
    float playerYearValue = 100.0f;
    float defaultYearValue = 500.0f;        // threshold year: flat gain below, percentage from here on
    float defaultDamage = 50.0f;            // flat gain
    float damageValue = 10.0f;              // percentage gain
    float powerUpDamage = 10.0f;            // percentage points added under the damage power-up
    float powerUpDefaultDamageTemp = 0.0f;  // flat gain under the damage power-up
    host::Ref<LeaderboardHandler> leaderboardHandler;
    float tempValue = 0.0f;                              // the last percentage gain
    bool hasPowerUp = false;                             // set and cleared by the damage power-up
    static constexpr float yearValueStartCoeff = 10.0f;  // years per start-year upgrade level
    host::Ref<CollectAlly> collectAlly;
    host::Ref<YearPoints> yearPoints;
    host::Ref<host::GameObject> playerCanvasParent;  // "Health"
    host::Ref<host::Text> playerYearText;            // "Health/Player Year Text"
    std::vector<host::Ref<host::Animator>> animators;

    // End screens, found at the first frame below "Canvas".
    host::Ref<host::GameObject> canvas;
    host::Ref<host::GameObject> winUI;
    host::Ref<host::GameObject> loseUI;
    host::Ref<host::GameObject> PopupLose;
    host::Ref<host::GameObject> PopupWin;
    host::Ref<host::GameObject> frameLose;
    host::Ref<host::GameObject> frameWin;
    host::Ref<host::GameObject> textframeLose;
    host::Ref<host::GameObject> textframeWin;
    bool isGameLost = false;  // the loss has been handled
    bool isGameWin = false;   // the win screen has been opened
    host::Ref<host::Text> gemValueWin;
    host::Ref<host::Text> gemValueLose;

    void OnCreated() override;
    void OnFirstFrame() override;
    // The loss check.
    void OnUpdate() override;

    // The player's crowd lands a hit on the rival owning `enemyYear`.
    void DamageCalculation(EnemyYear& enemyYear);
    // Shows the current year in the player's year display.
    void RefreshText();
    // Called every frame while no rival is left; the win screen opens once, 4 seconds after the first call.
    void WinUISetActive();

private:
    void OriginalWinUISetActive();
    float Gain();
    void RefreshLeaderboard();
    void FindEndScreens();
    bool IsLost() const;
    void HandleLoss();
    // Sends the end-of-match events for the stored level and returns that level.
    int SendEndEvents(const std::string& eventName, host::ProgressionStatus status);
    std::string LevelPointsText() const;
};
