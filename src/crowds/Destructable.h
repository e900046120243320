#pragma once
#include <cstddef>

#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/physics/Collider.h"
#include "host/view/MeshRenderer.h"

// A camp object (camp fire, tent, dummy) that the player's crowd breaks: the intact visuals are hidden, its
// broken version takes its place, and both are removed two seconds later. What it gives is the attacker's work.
class Destructable : public host::ComponentOf<Destructable> {
public:
    bool isAlly = false;                          // breaking gives three allies; otherwise years
    host::Ref<host::GameObject> destroyedObject;  // template of the broken version
    bool isDestroyed = false;                     // broken already; breaking happens once
    host::Ref<host::MeshRenderer> thisRenderer;   // on the same object; not taken for a camp fire
    host::Ref<host::Collider> thisCollider;       // on the same object
    bool isCampFire = false;                      // visuals are the first two children
    bool isTent = false;                          // visuals are the first three children
    bool isDummy = false;                         // the first child is an extra visual to hide

    void OnCreated() override;

    // Breaks the object once; later calls do nothing.
    void DestroyThisObject();

private:
    void HideIntactVisuals();
    void DeactivateFirstChildren(std::size_t count);
    void ShowBrokenCopy();
};
