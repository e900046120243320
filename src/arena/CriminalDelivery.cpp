/*
 * Collects criminals the player touches and, once at least one is held, lets contact with the
 * judge complete the tutorial. The result reaches the guide arrow through its tutorialCompleted
 * flag and the shared list's child count.
 */
#include "arena/CriminalDelivery.h"

#include "arena/Arrow.h"
#include "host/core/Scene.h"
#include "host/physics/Collider.h"

void CriminalDelivery::OnFirstFrame() {
    criminalList = scene().findWithTag("Criminals");
    arrow = scene().findObjectOfType<Arrow>();
}

void CriminalDelivery::OnTriggerEnter(host::Collider& other) {
    host::GameObject& touched = other.gameObject();
    if (touched.compareTag("Criminal") && criminalList) {
        Collect(touched);
    } else if (IsJudge(touched) && criminalList && criminalList->childCount() > 0 && arrow) {
        arrow->tutorialCompleted = true;
    }
}

void CriminalDelivery::Collect(host::GameObject& criminal) {
    // Without the tag, neither this trigger nor the arrow's search for the nearest criminal
    // matches it again.
    criminal.setTag("Untagged");
    criminal.setParent(criminalList.get());
    criminal.setActive(false);
}

bool CriminalDelivery::IsJudge(const host::GameObject& object) const { return arrow && arrow->judge.get() == &object; }
