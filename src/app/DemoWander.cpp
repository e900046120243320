/*
 * Moves its object round a circle by advancing an angle with frame time, and sets off throws on
 * the animators below it. The first frame starts the walk and the first timer.
 */
#include "app/DemoWander.h"

#include <cmath>
#include <numbers>

#include "host/core/FrameTime.h"
#include "host/core/GameObject.h"
#include "host/view/Animator.h"

namespace {
Vec3 alongCircle(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(radians), 0.0f, std::sin(radians)};
}
}  // namespace

void DemoWander::OnFirstFrame() {
    for (host::Animator* animator : gameObject().getComponentsInChildren<host::Animator>())
        animator->setBool("isWalking", true);
    invoke(&DemoWander::Throw, secondsBetweenThrows);
}

void DemoWander::OnUpdate() {
    angle += degreesPerSecond * time().deltaTime;
    // Worked out afresh from the angle, so rounding errors do not pull the crowd off the circle.
    // At angle 0 it stands at +x from the centre and faces +z.
    transform().setPosition(centre + alongCircle(angle) * radius);
    // The tangent of a counter-clockwise walk, seen from above.
    const Vec3 heading = alongCircle(angle + 90.0f);
    transform().setRotation(Quat::lookRotation(heading));
}

void DemoWander::Throw() {
    for (host::Animator* animator : gameObject().getComponentsInChildren<host::Animator>())
        animator->setTrigger("FireTrigger");
    // Each throw books the next, which keeps the chain going.
    invoke(&DemoWander::Throw, secondsBetweenThrows);
}
