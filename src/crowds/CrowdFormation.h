#pragma once
#include "common/Vec3.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Scene.h"
#include "years/MemberDress.h"

// What the player's and the rival crowd handlers share: showing the formation, sizing the attack range and
// spawning a ragdoll at a member slot.

// Local height of member slots that are not shown: far above the arena.
inline constexpr float hiddenMemberHeight = 10000.0f;

// Shows slots 0 to count - 1 at local height 0 and lifts the others out of sight, keeping local x and z.
void arrangeFormation(const MemberObjects& slots, int count);
// base + increment x members, in single precision.
float fireRange(float baseFireRange, float fireRangeIncrement, int members);
// Local scale of an attack-range volume of `range`: (range, 1, range).
Vec3 fireRangeScale(float range);
// The ragdoll era (0 to 6) of a crowd at era `currentEra`: one less, within the seven eras.
int ragdollEraOf(int currentEra);
// The slot a ragdoll of slot number `slot` stands on: slots past the last (or below 0) wrap round the 37 slots, so
// that every ragdoll lands where a member of the formation stands.
int ragdollSlot(int slot);
// Copies `ragdollBody` at the crowd root, moves it onto the ground under member slot `slot` (the root when the
// slot is missing) with the slot's rotation, and activates it for `ragdollEra`.
void spawnRagdoll(host::Scene& scene, const host::Ref<host::GameObject>& ragdollBody, const host::GameObject& root,
                  const MemberObjects& slots, int slot, int ragdollEra);
