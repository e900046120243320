/*
 * Runs three timed boosts for the player (speed, damage, fire rate) and one instant gain of years.
 * A collision method applies its effect and raises a started flag; from then on OnUpdate hands
 * that boost's state to RunBoost, which counts the time, drains the bar and calls the undo method
 * at the end. Picking up a boost that is already running only sets its elapsed time back to 0, so
 * one undo is enough to revert it.
 */
#include "economy/PlayerPowerUps.h"

#include <algorithm>
#include <cmath>

#include "combat/EnemyDetect.h"
#include "common/YearMath.h"
#include "economy/YearPoints.h"
#include "host/core/Engine.h"
#include "host/core/FrameTime.h"
#include "host/core/Scene.h"
#include "hud/FeedbackSounds.h"
#include "hud/PopTextHandler.h"
#include "hud/VFXHandler.h"
#include "match/GameManager.h"
#include "movement/PlayerController.h"
#include "years/PlayerYear.h"

namespace {

constexpr float boostedTimerCoeff = 0.5f;  // the attack interval's factor while the fire-rate boost lasts
constexpr float normalTimerCoeff = 1.0f;

using host::childOf;

// Null for a missing bar, which setFill then skips; a boost without its bar still runs and ends.
host::Image* imageOf(const host::Ref<host::GameObject>& object) {
    return object ? object->getComponent<host::Image>() : nullptr;
}

void setFill(const host::Ref<host::Image>& fill, float amount) {
    if (fill) fill->fillAmount = amount;
}

void setShown(const host::Ref<host::GameObject>& bar, bool shown) {
    if (bar) bar->setActive(shown);
}

}  // namespace

void PlayerPowerUps::OnFirstFrame() {
    playerController = gameObject().getComponent<PlayerController>();
    playerYear = gameObject().getComponent<PlayerYear>();
    vfxHandler = gameObject().getComponent<VFXHandler>();
    yearPoints = scene().findObjectOfType<YearPoints>();
    enemyDetect = scene().findObjectOfType<EnemyDetect>();
    popUpTexts = scene().findObjectOfType<PopTextHandler>();
    FindTimerBars();
}

void PlayerPowerUps::FindTimerBars() {
    if (host::GameObject* canvas = scene().find("Canvas")) inGameUI = canvas->find("Ingame_UI/Timers");
    speedTimerUI = childOf(inGameUI, "SpeedTimer_Fill");
    damageTimerUI = childOf(inGameUI, "DamageTimer_Fill");
    fireRateTimerUI = childOf(inGameUI, "FireRateTimer_Fill");
    speedFill = imageOf(speedTimerUI);
    damageFill = imageOf(damageTimerUI);
    fireRateFill = imageOf(fireRateTimerUI);
}

void PlayerPowerUps::OnUpdate() {
    // Boost clocks stand still while no game is running, so no boost time is used up then.
    if (!GameManager::isGameStarted) return;
    RunBoost(timerStarted, ts, timer, speedTimerUI, speedFill, &PlayerPowerUps::DecreaseSpeed);
    RunBoost(damageTimerStarted, td, damageTimer, damageTimerUI, damageFill, &PlayerPowerUps::DecreaseDamage);
    RunBoost(fireRateTimerStarted, tfr, fireRateTimer, fireRateTimerUI, fireRateFill,
             &PlayerPowerUps::IncreaseFireRate);
}

// `started` and `elapsed` refer to the boost's own fields, so the changes made here persist
// between frames and one body serves all three boosts.
void PlayerPowerUps::RunBoost(bool& started, float& elapsed, float duration, const host::Ref<host::GameObject>& bar,
                              const host::Ref<host::Image>& fill, Undo undo) {
    if (!started) return;
    setShown(bar, true);
    elapsed += time().deltaTime;
    // The bar shows the time left: 2 s into an 8 s boost it is 0.75 full. The clamp keeps a last
    // frame that runs past the end from going below 0.
    setFill(fill, std::lerp(1.0f, 0.0f, std::clamp(elapsed / duration, 0.0f, 1.0f)));
    if (elapsed < duration) return;
    started = false;
    setShown(bar, false);
    // Time and fill go back to their starting values, so the next pick-up begins with the full
    // duration and a full bar.
    elapsed = 0.0f;
    setFill(fill, 1.0f);
    (this->*undo)();
    FeedbackSounds::PlayIn(scene(), SoundMoment::PowerUpEnded);
}

void PlayerPowerUps::SpeedUpCollision() {
    if (popUpTexts) popUpTexts->SpeedUp();
    PlayVFX();
    // A second increase would outlast the boost, as DecreaseSpeed subtracts only once: with an
    // increase of 2, speed 5 would go to 9 and come back to 7.
    if (timerStarted) {
        ts = 0.0f;
        return;
    }
    timerStarted = true;
    PlayerController::speed += speedIncrease;
}

void PlayerPowerUps::DamageBoostCollision() {
    PlayVFX();
    if (popUpTexts) popUpTexts->DamageIncreased();
    if (damageTimerStarted) {
        td = 0.0f;
        return;
    }
    damageTimerStarted = true;
    if (playerYear) playerYear->hasPowerUp = true;
}

void PlayerPowerUps::FireRateCollision() {
    PlayVFX();
    if (popUpTexts) popUpTexts->FireRateUp();
    if (fireRateTimerStarted) {
        tfr = 0.0f;
        return;
    }
    fireRateTimerStarted = true;
    // The flag is already up, so without a detector the bar still runs its course while the attack
    // interval is untouched.
    if (!enemyDetect) return;
    enemyDetect->tempTimerToAttackCoeff = boostedTimerCoeff;
    // Called after the coefficient is written, so that the calculation can pick up the new factor.
    enemyDetect->CalculateTimer();
}

void PlayerPowerUps::AddYearCollision() {
    PlayVFX();
    if (popUpTexts) popUpTexts->YearUp();
    if (playerYear) {
        playerYear->playerYearValue += addYear;
        playerYear->RefreshText();
    }
    // The wallet takes whole numbers: an addYear of 2.7 raises the year by 2.7 but credits 2.
    if (yearPoints) yearPoints->CurrentPoints(truncateToInt(addYear));
}

// Takes off the increase instead of restoring a saved speed, so other changes made during the
// boost survive. speedIncrease must keep its value while the boost runs, or the two steps no
// longer cancel.
void PlayerPowerUps::DecreaseSpeed() { PlayerController::speed -= speedIncrease; }

void PlayerPowerUps::DecreaseDamage() {
    if (playerYear) playerYear->hasPowerUp = false;
}

// The undo of the fire-rate boost, despite its name: the interval factor goes from 0.5 back to 1,
// which lengthens the time between attacks.
void PlayerPowerUps::IncreaseFireRate() {
    if (!enemyDetect) return;
    enemyDetect->tempTimerToAttackCoeff = normalTimerCoeff;
    enemyDetect->CalculateTimer();
}

void PlayerPowerUps::PlayVFX() {
    if (vfxHandler) vfxHandler->PlayVFX();
}
