#include "arena/Explode.h"

#include "arena/RandomKick.h"
#include "host/Engine.h"
#include "host/GameObject.h"
#include "host/Rigidbody.h"

void Explode::OnFirstFrame() {
    if (auto* body = gameObject().getComponent<host::Rigidbody>())
        body->addVelocityChange(RandomKick::Upward(engine().random()));
}
