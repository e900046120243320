/*
 * Goes from spinning to easing back to rest, driven by the static start flag. Either the easing or
 * the delayed call reaches StopRotation first; isStop then makes the other call do nothing and
 * ends the updates.
 */
#include "movement/BigHandlerRotator.h"

#include <algorithm>

#include "common/Quat.h"
#include "host/core/FrameTime.h"
#include "host/core/Transform.h"
#include "match/GameManager.h"

namespace {

// Two rotations count as equal when their quaternions' dot product is this close to 1.
bool isRest(Quat rotation) { return dot(rotation, Quat::identity()) > 0.999999f; }

}  // namespace

void BigHandlerRotator::OnUpdate() {
    if (isStop) return;
    // stateChanged lets the delayed stop be scheduled once instead of on every frame after the
    // start.
    if (!stateChanged && GameManager::isGameStarted) {
        stateChanged = true;
        invoke(&BigHandlerRotator::StopRotation, stopDelay);
    }
    if (!GameManager::isGameStarted) {
        Rotate();
        return;
    }
    ReturnToRest();
}

void BigHandlerRotator::Rotate() { transform().rotate({0.0f, rotSpeed * time().deltaTime, 0.0f}); }

void BigHandlerRotator::StopRotation() {
    if (isStop) return;
    // Sets the exact identity, removing whatever small or unfinished turn the easing has left.
    transform().setRotation(Quat::identity());
    isStop = true;
}

void BigHandlerRotator::ReturnToRest() {
    if (isRest(transform().rotation())) StopRotation();
    // The share of the remaining turn covered this frame: 0.02 s at a factor of 5 gives a tenth.
    // The upper limit keeps a long frame from blending past rest.
    const float share = std::clamp(time().deltaTime * smoothFactor, 0.0f, 1.0f);
    transform().setRotation(Quat::nlerp(transform().rotation(), Quat::identity(), share));
    if (isRest(transform().rotation())) StopRotation();
}
