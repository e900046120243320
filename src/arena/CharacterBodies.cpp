#include "arena/CharacterBodies.h"

#include "host/Collider.h"
#include "host/GameObject.h"
#include "host/Rigidbody.h"

void CharacterBodies::Set(host::GameObject& character, bool kinematic) {
    for (host::Rigidbody* body : character.getComponentsInChildren<host::Rigidbody>(true))
        body->setKinematic(kinematic);
    for (host::Collider* collider : character.getComponentsInChildren<host::Collider>(true)) collider->setEnabled(true);
}
