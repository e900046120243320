#pragma once
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/physics/BoxCollider.h"
#include "years/MemberDress.h"

class ChangeEra;

// On the player's crowd root: holds the member count, shows that many members of the 37-slot formation, sizes
// the crowd's attack range and body, and spawns ragdolls when the crowd falls.
class CrowdHandlerPlayer : public host::ComponentOf<CrowdHandlerPlayer> {
public:
    MemberObjects animators;  // the 37 member slots, slot order

private:
    int peopleInCrowd = 1;  // the member count, read through PeopleInCrowd

public:
    host::Ref<host::GameObject> ragdollBody;      // the ragdoll body template. Level content
    host::Ref<ChangeEra> changeEra;               // on the same object
    host::Ref<host::GameObject> hitRadiusObject;  // the child "collider": the attack detector's volume
    float baseFireRange = 1.0f;
    float fireRangeIncrement = 0.2f;
    host::Ref<host::BoxCollider> boxCollider;  // on the root: the crowd's body, which rivals' ranges touch

    int PeopleInCrowd() const { return peopleInCrowd; }
    // Only ever grows the crowd, up to the 37 slots.
    void SetPeopleInCrowd(int value);
    // Spawns one ragdoll per member of the crowd.
    void InstantiateRagdoll();

    void OnCreated() override;
    void OnFirstFrame() override;

private:
    void FindAnimators();
    void ArrangePeopleOnCrowd();
    void ArrangeFireRange();
};
