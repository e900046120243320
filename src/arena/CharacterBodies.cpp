/*
 * Switches all rigid bodies in a character's hierarchy to kinematic or back; the colliders are
 * enabled in both cases, whatever the flag says.
 */
#include "arena/CharacterBodies.h"

#include "host/core/GameObject.h"
#include "host/physics/Collider.h"
#include "host/physics/Rigidbody.h"

void CharacterBodies::Set(host::GameObject& character, bool kinematic) {
    for (host::Rigidbody* body : character.getComponentsInChildren<host::Rigidbody>(true))
        body->setKinematic(kinematic);
    for (host::Collider* collider : character.getComponentsInChildren<host::Collider>(true)) collider->setEnabled(true);
}
