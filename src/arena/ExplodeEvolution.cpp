#include "arena/ExplodeEvolution.h"

#include "arena/RandomKick.h"
#include "host/Engine.h"
#include "host/GameObject.h"
#include "host/Rigidbody.h"

void ExplodeEvolution::OnFirstFrame() {
    if (auto* body = gameObject().getComponent<host::Rigidbody>())
        body->addVelocityChange(RandomKick::Between(engine().random(), minExpForce, maxExpForce));
}
