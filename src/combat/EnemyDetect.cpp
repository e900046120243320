/*
 * Runs the player's attacks during a match. Trigger contacts fill a rival slot and a camp slot;
 * each frame turns the crowd toward its target and advances the clock. A due strike starts the
 * throw, restarts the clock and launches a routine that waits out the effect delay, then applies
 * the damage or breaks the camp object. The routine empties its slot at the end, so a rival still
 * in range must be taken again by a contact before the next strike.
 */
#include "combat/EnemyDetect.h"

#include <cmath>

#include "common/EraTable.h"
#include "common/StoredKeys.h"
#include "crowds/CollectAlly.h"
#include "crowds/Destructable.h"
#include "economy/UpgradeLevel.h"
#include "host/core/Engine.h"
#include "host/physics/Collider.h"
#include "host/services/DeviceClient.h"
#include "host/services/HapticsClient.h"
#include "host/store/Store.h"
#include "host/view/Camera.h"
#include "hud/LeaderboardHandler.h"
#include "hud/SoundPlayer.h"
#include "match/GameManager.h"
#include "movement/PlayerController.h"
#include "years/AnimatorHandler.h"
#include "years/ChangeEra.h"
#include "years/EnemyYear.h"
#include "years/PlayerYear.h"

namespace {

constexpr float fireRateStep = 0.9f;  // interval factor per bought fire-rate level
constexpr int alliesPerCamp = 3;

bool isTargetTag(const host::GameObject& object) {
    return object.compareTag("Enemy") || object.compareTag("Destructable");
}

}  // namespace

void EnemyDetect::OnCreated() {
    if (host::GameObject* crowd = gameObject().parent())
        for (AnimatorHandler* handler : crowd->getComponentsInChildren<AnimatorHandler>())
            playerAnimatorHandler.emplace_back(handler);
    playerController = gameObject().getComponentInParent<PlayerController>();
    changeEra = gameObject().getComponentInParent<ChangeEra>();
    CalculateTimer();
    collectAlly = gameObject().getComponentInParent<CollectAlly>();
    // Without a main camera the source stays empty, and VibrateAndSFX then gives only the
    // vibration.
    if (host::Camera* camera = host::Camera::main(scene()))
        audioSource = camera->gameObject().getComponent<host::AudioSource>();
}

void EnemyDetect::OnFirstFrame() {
    hapticsSupported = engine().haptics().isSupported();
    // Copies the current interval into the elapsed time, so CalculateTimer, called in OnCreated,
    // has to run before this.
    clock.MakeDue();
    playerYear = scene().findObjectOfType<PlayerYear>();
    leaderboardHandler = scene().findObjectOfType<LeaderboardHandler>();
}

void EnemyDetect::CalculateTimer() {
    const int fireRateLevel = storedUpgradeLevel(engine().store(), storedKeys::fireRate);
    // Each level takes a tenth off what is left of the interval, and level 0 leaves it whole.
    // Level 2 gives 0.81, so a base of 3 seconds becomes 2.43, or 1.215 while the temporary
    // coefficient is 0.5.
    permTimerToAttackCoeff = std::pow(fireRateStep, static_cast<float>(fireRateLevel));
    clock.timerToAttack = permTimerToAttackCoeff * (baseTimerToAttack * tempTimerToAttackCoeff);
}

void EnemyDetect::OnTriggerEnter(host::Collider& other) { TakeTarget(other.gameObject()); }

void EnemyDetect::OnTriggerStay(host::Collider& other) {
    if (!clock.TakesStayContacts() || !isTargetTag(other.gameObject())) return;
    // One accepted stay contact closes the window for a whole interval; contacts without a target
    // tag have already returned and leave it open.
    clock.detectCooldownTimer = clock.timerToAttack;
    TakeTarget(other.gameObject());
}

void EnemyDetect::OnTriggerExit(host::Collider& other) {
    const host::GameObject& leaving = other.gameObject();
    if (leaving.compareTag("Enemy")) enemyYear = nullptr;
    if (leaving.compareTag("Destructable")) destructable = nullptr;
}

void EnemyDetect::TakeTarget(const host::GameObject& other) {
    if (other.compareTag("Enemy")) enemyYear = other.getComponent<EnemyYear>();
    if (other.compareTag("Destructable")) destructable = other.getComponent<Destructable>();
}

void EnemyDetect::OnUpdate() {
    // The clock stands still too while the match is not running, so no waiting time builds up
    // toward a strike.
    if (!GameManager::isGameStarted || GameManager::isGameFinished) return;
    FaceTarget();
    clock.Advance(time().deltaTime);
    if (clock.IsAttackDue() && enemyYear) {
        CheckForAttackAnim();
        // After this the clock is no longer due, so the camp check below fails in the same frame
        // and the rival goes first.
        clock.Restart();
        startRoutine(PlayerAttackCoroutine(enemyYear));
    }
    if (clock.IsAttackDue() && destructable) {
        CheckForAttackAnim();
        clock.Restart();
        // The kind of camp is read at the strike, not at the effect. The routine holds its own
        // reference, so it does not depend on the slot while it waits.
        startRoutine(destructable->isAlly ? AddAllyCoroutine(destructable) : AddPlayerYearCoroutine(destructable));
    }
}

void EnemyDetect::FaceTarget() {
    // Called in each running frame, with an empty reference when no target is held.
    if (playerController) playerController->LookAt(TargetObject());
}

host::Ref<host::GameObject> EnemyDetect::TargetObject() const {
    // Keeps the order of the strikes in OnUpdate; a different order here would turn the crowd and
    // aim the throw at one target while the other is hit.
    if (enemyYear) return enemyYear->gameObject();
    if (destructable) return destructable->gameObject();
    return nullptr;
}

int EnemyDetect::CurrentEra() const { return changeEra ? changeEra->currentEra : firstEra; }

void EnemyDetect::CheckForAttackAnim() {
    const host::Ref<host::GameObject> target = TargetObject();
    // Half of 0.25 gives 0.125 seconds, whatever the attack interval; the effect delay below does
    // scale with it.
    invoke(&EnemyDetect::VibrateAndSFX, animationDelay * 0.5f);
    for (const host::Ref<AnimatorHandler>& handler : playerAnimatorHandler)
        if (handler) handler->Fire(CurrentEra(), target, EffectDelay());
}

void EnemyDetect::VibrateAndSFX() {
    if (hapticsSupported)
        engine().haptics().play(host::HapticPreset::LightImpact);
    else
        engine().device().vibrate();
    if (audioSource) audioSource->playOneShot(isFirearmEra(CurrentEra()) ? shotSFX : throwSFX, 1.0f);
}

host::Routine EnemyDetect::PlayerAttackCoroutine(host::Ref<EnemyYear> rival) {
    co_await host::WaitSeconds{EffectDelay()};
    // The rival may have gone during the wait; the slot is then left as it is.
    if (!rival) co_return;
    if (playerYear) playerYear->DamageCalculation(*rival);
    enemyYear = nullptr;
}

host::Routine EnemyDetect::AddAllyCoroutine(host::Ref<Destructable> camp) {
    co_await host::WaitSeconds{EffectDelay()};
    for (int ally = 0; ally < alliesPerCamp; ++ally)
        if (collectAlly) collectAlly->AddAlly();
    BreakCamp(camp);
}

host::Routine EnemyDetect::AddPlayerYearCoroutine(host::Ref<Destructable> camp) {
    co_await host::WaitSeconds{EffectDelay()};
    if (playerYear) {
        // The value is changed directly, so the text has to be refreshed here as well.
        playerYear->playerYearValue += static_cast<float>(destructableYearBonus);
        playerYear->RefreshText();
    }
    // Comes after the years are added, so the leaderboard is refreshed with the new value in
    // place.
    RefreshLeaderboard();
    BreakCamp(camp);
}

void EnemyDetect::BreakCamp(const host::Ref<Destructable>& camp) {
    if (SoundPlayer* sounds = scene().findObjectOfType<SoundPlayer>()) sounds->PlayBreakSound();
    // Tested because the routines reach this point after a delay, in which the object may have
    // gone; the slot is emptied either way.
    if (camp) camp->DestroyThisObject();
    destructable = nullptr;
}

void EnemyDetect::RefreshLeaderboard() {
    if (!leaderboardHandler) leaderboardHandler = scene().findObjectOfType<LeaderboardHandler>();
    if (leaderboardHandler) leaderboardHandler->RefreshTexts();
}
