/*
 * Keeps the player's year through a match and carries out both endings. Each hit goes through
 * DamageCalculation, which takes the gain from the year as it stands, subtracts it from the
 * rival's live points, adds it to the player's year and then brings the displays up to date. The
 * loss is found by polling in OnUpdate, while the win is reported from outside and its screen
 * opens after a delay. Both endings send their events through SendEndEvents and use the end-screen
 * references gathered at the first frame. Two flags, isGameLost and isGameWin, keep each ending
 * from being carried out twice.
 */
#include "years/PlayerYear.h"

#include <climits>

#include "common/StoredKeys.h"
#include "common/YearMath.h"
#include "crowds/CollectAlly.h"
#include "crowds/CollectAllyEnemy.h"
#include "crowds/CrowdHandlerPlayer.h"
#include "crowds/EnemyHealthBar.h"
#include "crowds/LivePoints.h"
#include "economy/UpgradeLevel.h"
#include "economy/YearPoints.h"
#include "host/core/Engine.h"
#include "host/services/AnalyticsClient.h"
#include "host/services/AttributionClient.h"
#include "host/store/Store.h"
#include "hud/FeedbackSounds.h"
#include "hud/LeaderboardHandler.h"
#include "hud/VFXHandler.h"
#include "match/GameLostCanvasActivater.h"
#include "match/GameManager.h"
#include "match/LevelNumber.h"
#include "years/EnemyYear.h"

namespace {

constexpr float winScreenDelaySeconds = 4.0f;

// The child `name` of `parent`, or null when the parent is missing.
using host::childOf;

// Null when the frame, its "Text_Value" child or the text component is missing, so callers test
// the result before they write to it.
host::Text* valueTextOf(const host::Ref<host::GameObject>& textFrame) {
    host::GameObject* value = childOf(textFrame, "Text_Value");
    return value ? value->getComponent<host::Text>() : nullptr;
}

}  // namespace

void PlayerYear::OnCreated() {
    for (host::Animator* animator : gameObject().getComponentsInChildren<host::Animator>())
        animators.emplace_back(animator);
    const int startYearLevel = storedUpgradeLevel(engine().store(), storedKeys::startYear);
    // Adds to the year set in the header: with the default 100 and a stored upgrade level of 3,
    // the match starts at 100 + 10 * 3 = 130.
    playerYearValue += yearValueStartCoeff * static_cast<float>(startYearLevel);
}

void PlayerYear::OnFirstFrame() {
    yearPoints = scene().findObjectOfType<YearPoints>();
    collectAlly = scene().findObjectOfType<CollectAlly>();
    leaderboardHandler = scene().findObjectOfType<LeaderboardHandler>();
    playerCanvasParent = scene().find("Health");
    if (host::GameObject* yearText = childOf(playerCanvasParent, "Player Year Text"))
        playerYearText = yearText->getComponent<host::Text>();
    // Must follow the lookup of playerYearText, since RefreshText does nothing while that
    // reference is empty.
    RefreshText();
    FindEndScreens();
}

// Walks down from the canvas, parents before children. childOf gives null for a missing parent, so
// one missing object leaves everything below it empty instead of failing; the users of winUI and
// gemValueWin check for that.
void PlayerYear::FindEndScreens() {
    canvas = scene().find("Canvas");
    winUI = childOf(canvas, "Win_UI");
    loseUI = childOf(canvas, "Lose_UI");
    PopupLose = childOf(loseUI, "Popup");
    PopupWin = childOf(winUI, "Popup");
    frameLose = childOf(PopupLose, "Frame");
    frameWin = childOf(PopupWin, "Frame");
    textframeLose = childOf(frameLose, "TextFrame");
    textframeWin = childOf(frameWin, "TextFrame");
    gemValueWin = valueTextOf(textframeWin);
    gemValueLose = valueTextOf(textframeLose);
}

void PlayerYear::DamageCalculation(EnemyYear& enemyYear) {
    // Taken once, before the year changes: the rival's loss, the player's rise and the points must
    // all come from the same number, and Gain reads playerYearValue.
    const float gain = Gain();
    host::GameObject& rival = enemyYear.gameObject();
    if (auto* rivalPoints = rival.getComponent<CollectAllyEnemy>())
        rivalPoints->livePoints = livePointsAfterHit(rivalPoints->livePoints, gain);
    playerYearValue += gain;
    RefreshText();
    FeedbackSounds::PlayIn(scene(), SoundMoment::StrikeHit);
    if (yearPoints) yearPoints->CurrentPoints(truncateToInt(gain));
    // Comes after the rival's live points were lowered, so the bar is worked out with the hit
    // already counted.
    if (auto* rivalBar = rival.getComponent<EnemyHealthBar>()) rivalBar->SliderCalculate(&gameObject());
    RefreshLeaderboard();
}

// With the header's defaults a year of 450 gains a flat 50 and reaches 500, from where the
// percentage of 10 applies. The power-up doubles the flat part to 100 and raises the percentage to
// 10 + 10 = 20. Only the inputs are chosen here; yearGain picks between them by the threshold.
float PlayerYear::Gain() {
    float flatGain = defaultDamage;
    float percent = damageValue;
    if (hasPowerUp) {
        powerUpDefaultDamageTemp = 2.0f * defaultDamage;
        flatGain = powerUpDefaultDamageTemp;
        percent = damageValue + powerUpDamage;
    }
    const float gain = yearGain(playerYearValue, defaultYearValue, flatGain, percent);
    // Below the threshold tempValue keeps its earlier value, because a flat gain is not recorded.
    if (playerYearValue >= defaultYearValue) tempValue = gain;
    return gain;
}

void PlayerYear::RefreshLeaderboard() {
    // Looks again whenever the reference is empty, which covers a leaderboard that was not there
    // at the first frame.
    if (!leaderboardHandler) leaderboardHandler = scene().findObjectOfType<LeaderboardHandler>();
    if (leaderboardHandler) leaderboardHandler->RefreshTexts();
}

void PlayerYear::RefreshText() {
    if (playerYearText) playerYearText->text = formatYear(playerYearValue);
}

void PlayerYear::WinUISetActive() {
    for (const auto& animator : animators)
        if (animator) animator->setTrigger("Win");
    if (auto* vfx = gameObject().getComponent<VFXHandler>()) vfx->WinVFXPlay();
    // The flag is read before it is set, so of the repeated calls only the first can play the
    // sound, and none does if the match was already marked finished.
    if (!GameManager::isGameFinished) FeedbackSounds::PlayIn(scene(), SoundMoment::Win);
    GameManager::isGameFinished = true;
    // Every call schedules another opening. The earliest one to run sets isGameWin, and the later
    // ones return at that check.
    invoke(&PlayerYear::OriginalWinUISetActive, winScreenDelaySeconds);
}

void PlayerYear::OriginalWinUISetActive() {
    if (isGameWin) return;
    isGameWin = true;
    // Must run before the level is raised: it reads the stored level, so a win on level 4 is
    // reported as 4 and 5 is stored afterwards.
    const int level = SendEndEvents("Level_Win", host::ProgressionStatus::Complete);
    if (winUI) winUI->setActive(true);
    // The level number stops at the top of the int range.
    engine().store().setInt(storedKeys::level, level < INT_MAX ? level + 1 : level);
    if (gemValueWin) gemValueWin->text = LevelPointsText();
}

void PlayerYear::OnUpdate() {
    if (IsLost()) HandleLoss();
}

bool PlayerYear::IsLost() const {
    // A missing collectAlly counts as not lost. The live points matter only once the match has
    // started, and isGameLost limits the handling to one time.
    return GameManager::isGameStarted && collectAlly && collectAlly->livePoints <= 0 && !isGameLost;
}

void PlayerYear::HandleLoss() {
    // Set first, so that a further update of this object cannot handle the loss again.
    isGameLost = true;
    FeedbackSounds::PlayIn(scene(), SoundMoment::Loss);
    SendEndEvents("Level_Lost", host::ProgressionStatus::Fail);
    if (auto* lossScreen = scene().findObjectOfType<GameLostCanvasActivater>())
        lossScreen->GameLost(gemValueLose, LevelPointsText());
    if (auto* crowd = gameObject().getComponent<CrowdHandlerPlayer>()) crowd->InstantiateRagdoll();
    if (auto* gameManager = scene().findObjectOfType<GameManager>())
        engine().store().setInt(storedKeys::levelLost, gameManager->activeLevel);
    // Left to the end because the steps above still use this object's components, scene and
    // references.
    scene().destroy(gameObject());
}

// The two services get the level differently: attribution as a parameter beside the event name,
// analytics as part of the name itself, such as "Level_No_4".
int PlayerYear::SendEndEvents(const std::string& eventName, host::ProgressionStatus status) {
    const int level = storedLevelNumber(engine().store());
    const std::string levelText = std::to_string(level);
    engine().attribution().trackEvent(eventName, {{"Level_No_", levelText}});
    engine().analytics().progressionEvent(status, "Level_No_" + levelText, truncateToInt(GameManager::scoreTimer));
    return level;
}

std::string PlayerYear::LevelPointsText() const {
    // Without a YearPoints object the text is "+0".
    return "+" + std::to_string(yearPoints ? yearPoints->levelPoints : 0);
}
