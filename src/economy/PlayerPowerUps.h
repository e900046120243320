#pragma once
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/ui/Image.h"

class EnemyDetect;
class PlayerController;
class PlayerYear;
class PopTextHandler;
class VFXHandler;
class YearPoints;

// The player's boosts from power-up pickups: extra speed, extra damage and a faster attack rhythm, each for a
// while shown by a draining bar under "Ingame_UI/Timers", and a one-off gift of years. A boost taken again while
// it lasts starts its full duration again; boosts of different kinds run side by side. On the player's crowd
// object, beside PlayerController, PlayerYear and VFXHandler.
class PlayerPowerUps : public host::ComponentOf<PlayerPowerUps> {
public:
    bool timerStarted = false;          // the speed boost lasts
    bool damageTimerStarted = false;    // the damage boost lasts
    bool fireRateTimerStarted = false;  // the fire-rate boost lasts
    float timer = 15.0f;                // seconds each timed boost lasts: speed, damage, fire rate
    float damageTimer = 15.0f;
    float fireRateTimer = 15.0f;
    float tfr = 0.0f;  // seconds elapsed in the fire-rate, speed and damage boosts
    float ts = 0.0f;
    float td = 0.0f;
    host::Ref<PlayerController> playerController;  // on this object
    host::Ref<PlayerYear> playerYear;              // on this object
    float speedIncrease = 5.0f;                    // added to the shared base speed while the speed boost lasts
    float addYear = 50.0f;                         // years (and as many gems) the year boost gives
    host::Ref<YearPoints> yearPoints;
    host::Ref<EnemyDetect> enemyDetect;           // the player's attack detector
    host::Ref<host::GameObject> inGameUI;         // "Canvas/Ingame_UI/Timers", the bars' parent
    host::Ref<host::GameObject> speedTimerUI;     // its "SpeedTimer_Fill", shown while the boost lasts
    host::Ref<host::GameObject> damageTimerUI;    // its "DamageTimer_Fill"
    host::Ref<host::GameObject> fireRateTimerUI;  // its "FireRateTimer_Fill"
    host::Ref<host::Image> speedFill;             // the bars' images; the fill is the share of the boost left
    host::Ref<host::Image> damageFill;
    host::Ref<host::Image> fireRateFill;
    host::Ref<PopTextHandler> popUpTexts;
    host::Ref<VFXHandler> vfxHandler;  // on this object

    void OnFirstFrame() override;
    // Runs the boosts' clocks once the match has started, speed first, then damage, then fire rate.
    void OnUpdate() override;

    // Start (or restart) a boost; called by the pickups.
    void SpeedUpCollision();
    void AddYearCollision();
    void DamageBoostCollision();
    void FireRateCollision();

private:
    using Undo = void (PlayerPowerUps::*)();

    void FindTimerBars();
    // Advances one timed boost: shows its bar and drains it; at the end of its duration hides the bar, refills it
    // and calls `undo`.
    void RunBoost(bool& started, float& elapsed, float duration, const host::Ref<host::GameObject>& bar,
                  const host::Ref<host::Image>& fill, Undo undo);
    void DecreaseSpeed();
    void DecreaseDamage();
    void IncreaseFireRate();
    void PlayVFX();
};
