/*
 * Turns the number of people in the player's crowd into a factor from 0 to 1, blends a goal
 * position and goal angles from it, and moves the camera part of the way there. The goal is
 * rebuilt from scratch at every late update, so the camera's own transform is all that carries the
 * smoothing from frame to frame.
 */
#include "movement/CameraFollow.h"

#include <algorithm>

#include "common/Quat.h"
#include "crowds/CrowdHandlerPlayer.h"
#include "host/base/DevLog.h"
#include "host/core/Engine.h"
#include "host/core/FrameTime.h"
#include "host/core/Scene.h"
#include "match/GameManager.h"

void CameraFollow::OnCreated() {
    target = scene().findWithTag("Player");
    crowdHandlerPlayer = scene().findObjectOfType<CrowdHandlerPlayer>();
}

void CameraFollow::OnLateUpdate() {
    if (!GameManager::isGameStarted) return;
    const float crowdFactor = CrowdFactor();
    if (!target) {
        engine().devLog().write("No camera target");
        return;
    }
    FollowTarget(crowdFactor);
}

// A scene without the crowd formation counts as an empty crowd.
float CameraFollow::CrowdFactor() const {
    const int people = crowdHandlerPlayer ? crowdHandlerPlayer->PeopleInCrowd() : 0;
    // With humanPercent at 3, 20 people give 0.6; 34 would give 1.02, which the clamp holds at 1.
    return std::clamp(humanPercent * static_cast<float>(people) / 100.0f, 0.0f, 1.0f);
}

void CameraFollow::FollowTarget(float crowdFactor) {
    const Vec3 targetPosition = target->transform().position();
    desiredPosition = targetPosition + offset;
    // Only the position loses its crowd-size part here; the angles below still follow the crowd.
    if (!isGameFinished) desiredPosition += lerp(minCameraPosOffset, maxCameraPosOffset, crowdFactor);
    desiredAngles = lerp(minEulerAngles, maxEulerAngles, crowdFactor);

    // At smoothSpeed 0.125 a frame of 0.02 s covers 0.0025 of the remaining way. The upper limit
    // makes a very long frame land on the goal instead of passing it.
    const float share = std::clamp(smoothSpeed * time().deltaTime, 0.0f, 1.0f);
    host::Transform& camera = transform();
    const Vec3 position = camera.position();
    const Quat rotation = Quat::nlerp(camera.rotation(), Quat::fromEuler(desiredAngles), share);
    camera.setPosition(position + (desiredPosition - position) * share);
    camera.setRotation(rotation);
}
