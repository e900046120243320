/*
 * Places a camera at the origin, builds a frustum from its projection and view matrices and checks
 * for a table of balls on both sides of the near, far, right, upper and lower limits whether the
 * frustum reports a touch.
 */
#include <gtest/gtest.h>

#include "app/ViewFrustum.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "host/view/Camera.h"

using namespace host;

namespace {

TEST(ViewFrustumTest, BallsOffScreenAreLeftOutAndBallsReachingIntoTheViewAreKept) {
    SharedFields::resetAll();
    Engine engine;
    auto& camera = engine.scene().createObject("camera").addComponent<Camera>();  // at the origin, looking along +z
    camera.farClipPlane = 100.0f;
    // The far plane has to be set before this line, since the matrices are read here. A ball at x
    // 3.5 with radius 0.5 reaches in to 3.0, inside 3.25, while one at 4.5 stops at 4.0.
    const ViewFrustum frustum(camera.projectionMatrix() * camera.viewMatrix());
    // At depth 10 the view reaches 5.77 up and down and 3.25 to each side (60 degrees, 1080 x 1920).
    const struct {
        const char* where;
        Vec3 centre;
        float radius;
        bool seen;
    } cases[] = {
        {"straight ahead", {0, 0, 10}, 0.5f, true},
        {"behind the camera", {0, 0, -10}, 0.5f, false},
        {"closer than the near plane", {0, 0, 0.1f}, 0.1f, false},
        {"reaching past the near plane", {0, 0, 0.1f}, 0.3f, true},
        {"beyond the far plane", {0, 0, 101}, 0.5f, false},
        {"off to the right", {4.5f, 0, 10}, 0.5f, false},
        {"reaching in from the right", {3.5f, 0, 10}, 0.5f, true},
        {"above the view", {0, 7, 10}, 0.5f, false},
        {"reaching in from below", {0, -6, 10}, 0.5f, true},
    };
    for (const auto& c : cases) EXPECT_EQ(frustum.touchesSphere(c.centre, c.radius), c.seen) << c.where;
}

}  // namespace
