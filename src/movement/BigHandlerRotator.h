#pragma once
#include "host/core/Component.h"

// Spins its object about its vertical axis until the match starts, then eases it back to its rest orientation
// (the identity rotation) and leaves it there for good, at the latest one second after the start.
class BigHandlerRotator : public host::ComponentOf<BigHandlerRotator> {
public:
    static constexpr float stopDelay = 1.0f;  // seconds after the start at which the object is put to rest

    float rotSpeed = 0.0f;      // spin rate about the vertical axis, degrees per second. Level content
    float smoothFactor = 1.0f;  // rate of the return to rest, per second
    bool stateChanged = false;  // the delayed stop has been scheduled
    bool isStop = false;        // at rest for good

    void OnUpdate() override;

    void Rotate();
    void StopRotation();

private:
    void ReturnToRest();
};
