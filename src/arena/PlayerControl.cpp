/*
 * Matches trigger contacts by exact object name but collisions by tag; the two handlers share no
 * state.
 */
#include "arena/PlayerControl.h"

#include "host/core/Scene.h"
#include "host/physics/Collider.h"

void PlayerControl::OnTriggerEnter(host::Collider& other) {
    const std::string& name = other.gameObject().name();
    if (name == "k" || name == "y") scene().destroy(other.gameObject());
}

void PlayerControl::OnCollisionEnter(host::Collider& other) {
    if (other.gameObject().compareTag("dusman")) playerCanDegeri -= 1;
}
