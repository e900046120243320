/*
 * Adds one velocity change, drawn between the two adjustable bounds, at the first frame; without a
 * rigid body nothing happens.
 */
#include "arena/ExplodeEvolution.h"

#include "arena/RandomKick.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/physics/Rigidbody.h"

void ExplodeEvolution::OnFirstFrame() {
    if (auto* body = gameObject().getComponent<host::Rigidbody>())
        body->addVelocityChange(RandomKick::Between(engine().random(), minExpForce, maxExpForce));
}
