#pragma once
#include "common/Vec3.h"
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

class CrowdHandlerPlayer;

// On the camera: once the match has started, follows the player's crowd smoothly at an offset, moving from a near
// to a far placement, with matching view angles, as the crowd grows.
class CameraFollow : public host::ComponentOf<CameraFollow> {
public:
    host::Ref<host::GameObject> target;                // what the camera follows: the object tagged "Player"
    host::Ref<CrowdHandlerPlayer> crowdHandlerPlayer;  // the scene's; gives the people in the player's crowd
    float smoothSpeed = 0.125f;   // follow rate: a frame covers smoothSpeed x frame time of the remaining way
    Vec3 offset;                  // base offset from the target. Level content
    Vec3 desiredPosition;         // goal position, worked out every late update
    Vec3 desiredAngles;           // goal view angles, worked out every late update
    Vec3 minCameraPosOffset;      // extra offset for an empty crowd. Level content
    Vec3 maxCameraPosOffset;      // extra offset for a full crowd. Level content
    Vec3 minEulerAngles;          // view angles for an empty crowd. Level content
    Vec3 maxEulerAngles;          // view angles for a full crowd. Level content
    float humanPercent = 3.0f;    // per cent of the way from min to max that each member adds
    bool isGameFinished = false;  // drops the crowd-size offset, leaving only `offset`. Level content

    void OnCreated() override;
    // After all frame updates, while the match has started.
    void OnLateUpdate() override;

private:
    // Share of the way from the min to the max placement for the crowd's people now, 0 to 1.
    float CrowdFactor() const;
    void FollowTarget(float crowdFactor);
};
