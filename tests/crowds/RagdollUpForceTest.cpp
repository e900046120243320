/*
 * Pins the push that enabling the component gives its Rigidbody: a random spin and a fixed upward
 * throw, added anew at each enabling.
 */
#include <gtest/gtest.h>

#include "crowds/RagdollUpForce.h"
#include "host/base/Random.h"
#include "host/core/Engine.h"
#include "host/physics/Rigidbody.h"

namespace {

TEST(RagdollUpForceTest, EnablingSpinsTheBodyAtRandomInDrawOrderAndThrowsItUp) {
    host::Engine engine;
    engine.random().seed(3);
    // A second generator with the same seed replays the component's draws, so the draw order x, y,
    // z is part of what is checked.
    host::Random expected(3);
    const float x = expected.range(-5.0f, 5.0f);
    const float y = expected.range(-5.0f, 5.0f);
    const float z = expected.range(-5.0f, 5.0f);

    host::GameObject& limb = engine.scene().createObject("limb");
    auto& body = limb.addComponent<host::Rigidbody>();
    auto& upForce = limb.addComponent<RagdollUpForce>();
    EXPECT_EQ(upForce.rb.get(), &body);
    EXPECT_EQ(body.angularVelocity(), (Vec3{x, y, z}));
    EXPECT_EQ(body.velocity(), (Vec3{0.0f, 300.0f, 0.0f}));

    limb.setActive(false);
    limb.setActive(true);  // each enabling pushes again
    EXPECT_EQ(body.velocity(), (Vec3{0.0f, 600.0f, 0.0f}));
}

}  // namespace
