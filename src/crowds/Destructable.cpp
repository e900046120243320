/*
 * Breaks a camp object in one pass: the intact visuals and the collider go off, the broken
 * template appears in the same pose, and both objects are scheduled for removal. OnCreated has to
 * run first, because the hiding and collider steps use the refs it caches.
 */
#include "crowds/Destructable.h"

#include <algorithm>

#include "host/core/Scene.h"

namespace {
constexpr float removalDelaySeconds = 2.0f;
constexpr std::size_t campFireVisuals = 2;
constexpr std::size_t tentVisuals = 3;
}  // namespace

void Destructable::OnCreated() {
    thisCollider = gameObject().getComponent<host::Collider>();
    if (!isCampFire) thisRenderer = gameObject().getComponent<host::MeshRenderer>();
}

void Destructable::DestroyThisObject() {
    // The object stays in the scene for two seconds after breaking, so more calls can arrive; the
    // flag keeps them from spawning a second broken copy.
    if (isDestroyed) return;
    if (isDummy) DeactivateFirstChildren(1);
    isDestroyed = true;
    HideIntactVisuals();
    if (thisCollider) thisCollider->setEnabled(false);
    ShowBrokenCopy();
    scene().destroy(gameObject(), removalDelaySeconds);
}

void Destructable::HideIntactVisuals() {
    if (isCampFire)
        DeactivateFirstChildren(campFireVisuals);
    else if (isTent)
        DeactivateFirstChildren(tentVisuals);
    else if (thisRenderer)
        thisRenderer->setEnabled(false);
}

void Destructable::DeactivateFirstChildren(std::size_t count) {
    // Cut to the children present: a tent with two children hides both and never asks for child 2.
    const std::size_t available = std::min(count, gameObject().childCount());
    for (std::size_t i = 0; i < available; ++i) gameObject().child(i).setActive(false);
}

void Destructable::ShowBrokenCopy() {
    if (!destroyedObject) return;
    host::Transform& intact = transform();
    host::GameObject& copy = scene().instantiate(*destroyedObject, intact.position(), intact.rotation());
    // The instantiate call takes only position and rotation, so the scale is carried over here.
    copy.transform().setLocalScale(intact.localScale());
    copy.transform().setRotation(intact.rotation());
    scene().destroy(copy, removalDelaySeconds);
}
