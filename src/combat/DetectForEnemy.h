#pragma once
#include <vector>

#include "combat/AttackClock.h"
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/view/AudioClip.h"
#include "host/view/AudioSource.h"

class EnemyAnimatorHandler;
class EnemyChangeEra;
class EnemyController;
class EnemyYear;
class PlayerYear;

// A rival crowd's attack detector, on its attack-range child "collider": holds the player's crowd and another
// rival crowd met by the trigger volume as targets, turns the crowd toward them and strikes once per attack
// interval, another rival before the player. A strike starts the members' throw and, a share of the interval
// later, lands the year exchange.
class DetectForEnemy : public host::ComponentOf<DetectForEnemy> {
public:
    float animationDelay = 0.25f;         // share of the interval from a strike to its effect (half: to its sound)
    host::Ref<EnemyYear> enemyYear;       // the own crowd's year, on this object or its nearest ancestor
    host::Ref<PlayerYear> playerYear;     // the player target, or none
    host::Ref<EnemyYear> otherEnemyYear;  // the rival target, or none
    AttackClock clock;                    // strike clock
    bool isAttackAnimPlayed = false;      // an attack animation is showing; strikes meanwhile land without one
    std::vector<host::Ref<EnemyAnimatorHandler>> enemyAnimatorHandler;  // the crowd's members, at the first frame
    host::Ref<EnemyController> enemyController;                         // turns the crowd toward the target
    host::Ref<EnemyChangeEra> enemyChangeEra;                           // its era picks the thrown object and the sound
    host::AudioClip throwSFX;                                           // attack sound outside the firearm eras
    host::AudioClip shotSFX;                                            // attack sound of the firearm eras
    host::Ref<host::AudioSource> audioSource;                           // the crowd's own source

    void OnFirstFrame() override;
    // Faces and strikes while the match has started.
    void OnUpdate() override;
    // Contacts take targets whether or not the match has started.
    void OnTriggerEnter(host::Collider& other) override;
    void OnTriggerStay(host::Collider& other) override;
    void OnTriggerExit(host::Collider& other) override;

private:
    void TakeTarget(const host::GameObject& other);
    void FaceTarget();
    host::Ref<host::GameObject> TargetObject() const;
    int CurrentEra() const;

    host::Routine EnemyAttackCoroutine(host::Ref<EnemyYear> rival);
    host::Routine PlayerAttackCoroutine(host::Ref<PlayerYear> player);
    void CheckForAttackAnim();
    void VibrateAndSFX();
    void ResetAttackAnim();
    float EffectDelay() const { return animationDelay * clock.timerToAttack; }
};
