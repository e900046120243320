#pragma once
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "years/MemberDress.h"

class EnemyChangeEra;

// On every rival crowd's root: holds the member count, shows that many members of the 37-slot formation, sizes
// the crowd's attack range and spawns ragdolls for the members it loses.
class CrowdHandlerEnemy : public host::ComponentOf<CrowdHandlerEnemy> {
public:
    MemberObjects animators;  // the 37 member slots, slot order

private:
    int peopleInCrowd = 37;  // the member count, read through PeopleInCrowd

public:
    host::Ref<host::GameObject> ragdollBody;      // the ragdoll body template. Level content
    host::Ref<EnemyChangeEra> enemyChangeEra;     // on the same object
    host::Ref<host::GameObject> hitRadiusObject;  // the child "collider": the attack detector's volume
    float baseFireRange = 1.0f;
    float fireRangeIncrement = 0.2f;

    int PeopleInCrowd() const { return peopleInCrowd; }
    // Only ever grows the crowd; the members gained beyond the shown ones fall as ragdolls.
    void SetPeopleInCrowd(int value);
    // Spawns `peopleDead` ragdolls at the slots past the current count.
    void InstantiateRagdoll(int peopleDead);

    void OnCreated() override;
    void OnFirstFrame() override;

private:
    void FindAnimators();
    void ArrangePeopleOnCrowd(int peopleDead);
    void ArrangeFireRange();
};
