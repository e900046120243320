/*
 * Runs a rival crowd's attacks. Trigger contacts fill two target slots; each frame of a started
 * match turns the crowd toward its target and advances the clock. A due strike starts the
 * animation, restarts the clock and launches a routine that applies the year damage after a delay.
 * That routine then empties its slot, so a target still in range has to be taken again by a
 * contact before it can be struck again.
 */
#include "combat/DetectForEnemy.h"

#include "common/EraTable.h"
#include "host/core/FrameTime.h"
#include "host/physics/Collider.h"
#include "match/GameManager.h"
#include "movement/EnemyController.h"
#include "years/EnemyAnimatorHandler.h"
#include "years/EnemyChangeEra.h"
#include "years/EnemyYear.h"
#include "years/PlayerYear.h"

namespace {
constexpr float cooldownAfterStayTarget = 1.0f;  // cool-down set by a target taken during a stay contact
constexpr float shotVolume = 0.1f;
constexpr float throwVolume = 0.2f;
}  // namespace

void DetectForEnemy::OnFirstFrame() {
    audioSource = gameObject().getComponentInParent<host::AudioSource>();
    clock.MakeDue();
    enemyYear = gameObject().getComponentInParent<EnemyYear>();
    enemyController = gameObject().getComponentInParent<EnemyController>();
    // The members are searched from the parent, because this object is only the crowd's range
    // volume; without a parent the search starts here.
    const host::GameObject* crowdRoot = gameObject().parent() ? gameObject().parent() : &gameObject();
    for (EnemyAnimatorHandler* handler : crowdRoot->getComponentsInChildren<EnemyAnimatorHandler>())
        enemyAnimatorHandler.emplace_back(handler);
    enemyChangeEra = gameObject().getComponentInParent<EnemyChangeEra>();
}

void DetectForEnemy::OnUpdate() {
    if (!GameManager::isGameStarted) return;
    FaceTarget();
    clock.Advance(time().deltaTime);
    if (clock.IsAttackDue() && otherEnemyYear) {
        CheckForAttackAnim();
        // Zeroes the elapsed time, so with a positive interval the player check below cannot pass
        // in the same frame. This is what puts a rival before the player.
        clock.Restart();
        startRoutine(EnemyAttackCoroutine(otherEnemyYear));
    }
    if (clock.IsAttackDue() && playerYear) {
        CheckForAttackAnim();
        clock.Restart();
        startRoutine(PlayerAttackCoroutine(playerYear));
    }
}

void DetectForEnemy::OnTriggerEnter(host::Collider& other) { TakeTarget(other.gameObject()); }

void DetectForEnemy::OnTriggerStay(host::Collider& other) {
    const host::GameObject& object = other.gameObject();
    // A strike sets the cool-down to the whole interval. With the default 3 seconds, stay contacts
    // resume about 2.9 seconds after it, just before the next strike is due.
    if (!clock.TakesStayContacts()) return;
    if (!object.compareTag("Enemy") && !object.compareTag("Player")) return;
    // Set only after the tag test, so contacts with other objects do not use up the window.
    clock.detectCooldownTimer = cooldownAfterStayTarget;
    TakeTarget(object);
}

void DetectForEnemy::OnTriggerExit(host::Collider& other) {
    const host::GameObject& object = other.gameObject();
    if (object.compareTag("Player")) playerYear = nullptr;
    if (object.compareTag("Enemy")) otherEnemyYear = nullptr;
}

void DetectForEnemy::TakeTarget(const host::GameObject& other) {
    if (other.compareTag("Player")) playerYear = other.getComponent<PlayerYear>();
    if (other.compareTag("Enemy")) otherEnemyYear = other.getComponent<EnemyYear>();
}

void DetectForEnemy::FaceTarget() {
    if (!enemyController) return;
    if (const host::Ref<host::GameObject> target = TargetObject()) enemyController->LookAt(target);
}

host::Ref<host::GameObject> DetectForEnemy::TargetObject() const {
    // Same order as the strikes in OnUpdate, so the crowd faces the target it is about to hit.
    if (otherEnemyYear) return otherEnemyYear->gameObject();
    if (playerYear) return playerYear->gameObject();
    return nullptr;
}

int DetectForEnemy::CurrentEra() const { return enemyChangeEra ? enemyChangeEra->currentEra : firstEra; }

host::Routine DetectForEnemy::EnemyAttackCoroutine(host::Ref<EnemyYear> rival) {
    co_await host::WaitSeconds{EffectDelay()};
    // Both are tested again because either crowd may have gone during the wait; the exchange needs
    // the two of them.
    if (!rival || !enemyYear) co_return;
    enemyYear->DamageCalculationOnAnotherEnemy(*rival);
    otherEnemyYear = nullptr;
}

host::Routine DetectForEnemy::PlayerAttackCoroutine(host::Ref<PlayerYear> player) {
    co_await host::WaitSeconds{EffectDelay()};
    if (!player || !enemyYear) co_return;
    enemyYear->DamageCalculation(*player);
    playerYear = nullptr;
}

void DetectForEnemy::CheckForAttackAnim() {
    if (isAttackAnimPlayed) return;
    const host::Ref<host::GameObject> target = TargetObject();
    isAttackAnimPlayed = true;
    invoke(&DetectForEnemy::ResetAttackAnim, clock.timerToAttack);
    invoke(&DetectForEnemy::VibrateAndSFX, animationDelay * 0.5f);
    // The members get the same delay that the attack routine waits, by default 0.25 * 3 = 0.75
    // seconds, so the throw and the damage end together. Changing one without the other would
    // separate them.
    for (const auto& handler : enemyAnimatorHandler)
        if (handler) handler->Fire(CurrentEra(), target, EffectDelay());
}

void DetectForEnemy::VibrateAndSFX() {
    if (!audioSource) return;
    if (isFirearmEra(CurrentEra()))
        audioSource->playOneShot(shotSFX, shotVolume);
    else
        audioSource->playOneShot(throwSFX, throwVolume);
}

void DetectForEnemy::ResetAttackAnim() { isAttackAnimPlayed = false; }
