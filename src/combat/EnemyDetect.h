#pragma once
#include <vector>

#include "combat/AttackClock.h"
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/core/Shared.h"
#include "host/view/AudioClip.h"
#include "host/view/AudioSource.h"

class AnimatorHandler;
class ChangeEra;
class CollectAlly;
class Destructable;
class EnemyYear;
class LeaderboardHandler;
class PlayerController;
class PlayerYear;

// The player's attack detector, on the crowd's attack-range child "collider": holds a rival crowd and a camp
// object met by the trigger volume as targets, turns the crowd toward them and strikes once per attack interval,
// a rival before a camp object. A strike starts the members' throw and, a share of the interval later, lands
// the year exchange or breaks the camp object for its allies or years.
class EnemyDetect : public host::ComponentOf<EnemyDetect> {
public:
    int destructableYearBonus = 50;  // years given by breaking a camp object that is not an ally camp
    // Share of the interval between a strike and its effect; half of it, in seconds, delays the feedback.
    float animationDelay = 0.25f;
    host::Ref<EnemyYear> enemyYear;        // the rival target, or none
    host::Ref<PlayerYear> playerYear;      // the scene's, found at the first frame
    host::Ref<Destructable> destructable;  // the camp target, or none
    AttackClock clock;                     // strike clock; its interval is recomputed by CalculateTimer
    float baseTimerToAttack = 3.0f;        // the interval before coefficients; writers call CalculateTimer
    float tempTimerToAttackCoeff = 1.0f;   // 0.5 while the fire-rate boost lasts; writers call CalculateTimer
    float permTimerToAttackCoeff = 1.0f;   // 0.9 to the power of the bought fire-rate level
    std::vector<host::Ref<AnimatorHandler>> playerAnimatorHandler;  // the crowd's active members, when created
    host::Ref<PlayerController> playerController;                   // turns the crowd toward the target
    host::Ref<ChangeEra> changeEra;                                 // its era picks the thrown object and the sound
    host::Ref<CollectAlly> collectAlly;                             // receives the allies of an ally camp
    host::AudioClip throwSFX;                                       // attack sound outside the firearm eras
    host::AudioClip shotSFX;                                        // attack sound of the firearm eras
    host::Ref<host::AudioSource> audioSource;                       // on the main camera, taken when created
    // Whether the device plays haptic patterns; written at the first frame of every detector.
    inline static host::Shared<bool> hapticsSupported{false};
    host::Ref<LeaderboardHandler> leaderboardHandler;  // the scene's; looked up again while missing

    void OnCreated() override;
    void OnFirstFrame() override;
    // Faces and strikes while the match runs (started and not won).
    void OnUpdate() override;
    // Contacts take and drop targets whether or not the match runs.
    void OnTriggerEnter(host::Collider& other) override;
    void OnTriggerStay(host::Collider& other) override;
    void OnTriggerExit(host::Collider& other) override;

    // Recomputes the attack interval from the stored fire-rate level and the two coefficients.
    void CalculateTimer();

private:
    void TakeTarget(const host::GameObject& other);
    void FaceTarget();
    host::Ref<host::GameObject> TargetObject() const;
    int CurrentEra() const;

    void CheckForAttackAnim();
    void VibrateAndSFX();
    host::Routine PlayerAttackCoroutine(host::Ref<EnemyYear> rival);
    host::Routine AddAllyCoroutine(host::Ref<Destructable> camp);
    host::Routine AddPlayerYearCoroutine(host::Ref<Destructable> camp);
    // Plays the break sound and breaks the camp object; the camp target is dropped.
    void BreakCamp(const host::Ref<Destructable>& camp);
    void RefreshLeaderboard();
    float EffectDelay() const { return animationDelay * clock.timerToAttack; }
};
