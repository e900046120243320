/*
 * Holds the bodies kinematic until activation. The animator goes off before they are released, so
 * that its poses do not compete with physics.
 */
#include "arena/EnemyRagdoll.h"

#include "arena/CharacterBodies.h"
#include "host/core/GameObject.h"
#include "host/view/Animator.h"

void EnemyRagdoll::OnFirstFrame() { CharacterBodies::Set(gameObject(), true); }

void EnemyRagdoll::RagdollActivate() {
    if (auto* animator = gameObject().getComponentInChildren<host::Animator>()) animator->setEnabled(false);
    CharacterBodies::Set(gameObject(), false);
}
