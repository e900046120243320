/*
 * Runs the timer of a pending shot: trigger events pass the counter to ShotRange, and the update
 * fires when CountDown returns true.
 */
#include "arena/AttackInRange.h"

#include "arena/ShotRange.h"
#include "host/core/FrameTime.h"

void AttackInRange::OnFirstFrame() {
    counter = shootDelay;
    isShooting = false;
}

void AttackInRange::OnUpdate() {
    if (isShooting && ShotRange::CountDown(counter, isShooting, shootDelay, time().deltaTime))
        ShotRange::Fire(gameObject());
}

void AttackInRange::OnTriggerEnter(host::Collider& other) { ShotRange::Enter(other, counter, isShooting, shootDelay); }

// The pending flag is not passed on, so leaving does not clear it.
void AttackInRange::OnTriggerExit(host::Collider& other) { ShotRange::Exit(other, counter, shootDelay); }
