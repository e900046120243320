/*
 * Adds one random velocity change at the first frame; an object without a rigid body is left
 * alone.
 */
#include "arena/Explode.h"

#include "arena/RandomKick.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/physics/Rigidbody.h"

void Explode::OnFirstFrame() {
    if (auto* body = gameObject().getComponent<host::Rigidbody>())
        body->addVelocityChange(RandomKick::Upward(engine().random()));
}
