/*
 * Writes a log line per stay callback, so a lasting contact logs repeatedly; objects with other
 * tags are ignored.
 */
#include "arena/Test.h"

#include "host/base/DevLog.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/physics/Collider.h"

void Test::OnTriggerStay(host::Collider& other) {
    const host::GameObject& touching = other.gameObject();
    if (touching.compareTag("Player") || touching.compareTag("Enemy")) engine().devLog().write("test hit");
}
