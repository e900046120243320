/*
 * Runs the same ShotRange timer as AttackInRange, but checks that parent range first on every
 * update. Without a parent range it counts down on its own.
 */
#include "arena/AttackInRangeChild.h"

#include "arena/AttackInRange.h"
#include "arena/ShotRange.h"
#include "host/core/FrameTime.h"
#include "host/core/GameObject.h"

void AttackInRangeChild::OnFirstFrame() {
    counter = shootDelay;
    isShooting = false;
    attackInRangeParent = gameObject().getComponentInParent<AttackInRange>();
}

void AttackInRangeChild::OnUpdate() {
    if (attackInRangeParent && attackInRangeParent->isShooting) {
        // Clearing the flag drops the shot rather than pausing it: the count-down does not resume
        // by itself once the parent has fired.
        isShooting = false;
        counter = shootDelay;
        return;
    }
    if (isShooting && ShotRange::CountDown(counter, isShooting, shootDelay, time().deltaTime))
        ShotRange::Fire(gameObject());
}

void AttackInRangeChild::OnTriggerEnter(host::Collider& other) {
    ShotRange::Enter(other, counter, isShooting, shootDelay);
}

void AttackInRangeChild::OnTriggerExit(host::Collider& other) { ShotRange::Exit(other, counter, shootDelay); }
