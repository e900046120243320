#include "arena/Test.h"

#include "host/Collider.h"
#include "host/Engine.h"
#include "host/GameObject.h"

void Test::OnTriggerStay(host::Collider& other) {
    const host::GameObject& touching = other.gameObject();
    if (touching.compareTag("Player") || touching.compareTag("Enemy")) engine().devLog().write("test hit");
}
