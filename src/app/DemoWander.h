#pragma once
#include "common/Vec3.h"
#include "host/core/Component.h"

// Demo scene: walks a crowd round a circle, facing where it goes, and makes its members throw every few seconds.
class DemoWander : public host::ComponentOf<DemoWander> {
public:
    Vec3 centre;
    float radius = 1.5f;
    float degreesPerSecond = 25.0f;
    float angle = 0.0f;  // degrees along the circle
    float secondsBetweenThrows = 2.5f;

    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    void Throw();
};
