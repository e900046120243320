/*
 * Copies the gem template once per landing point and hands each copy its point; GemMovement then
 * carries out the hop over the following frames.
 */
#include "economy/InstantiateGem.h"

#include "economy/GemMovement.h"
#include "host/core/Scene.h"

void InstantiateGem::OnEnabled() { Success(); }

void InstantiateGem::Success() {
    if (!gem || !coinInitialPos) return;
    const Vec3 start = coinInitialPos->transform().position();
    for (const host::Ref<host::GameObject>& landingPoint : coinTargets) {
        host::GameObject& copy = scene().instantiate(*gem, start, Quat::identity());
        if (auto* movement = copy.getComponent<GemMovement>()) movement->SetTarget(landingPoint);
    }
}
