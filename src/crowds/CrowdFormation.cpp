/*
 * Placement and range arithmetic common to both crowd handlers. Members are shown or hidden purely
 * by height, which shapes how ragdolls find their spot.
 */
#include "crowds/CrowdFormation.h"

#include <algorithm>

#include "common/EraTable.h"
#include "common/MemberPaths.h"
#include "crowds/RagdollHandler.h"

void arrangeFormation(const MemberObjects& slots, int count) {
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        // An empty slot still uses up its number, so with a count of 5 and slot 2 missing, four
        // members show.
        if (!slots[slot]) continue;
        host::Transform& member = slots[slot]->transform();
        Vec3 position = member.localPosition();
        position.y = static_cast<int>(slot) < count ? 0.0f : hiddenMemberHeight;
        member.setLocalPosition(position);
    }
}

float fireRange(float baseFireRange, float fireRangeIncrement, int members) {
    return baseFireRange + fireRangeIncrement * static_cast<float>(members);
}

Vec3 fireRangeScale(float range) { return {range, 1.0f, range}; }

int ragdollEraOf(int currentEra) { return std::clamp(currentEra, firstEra, lastEra) - firstEra; }

// The remainder of a negative number is negative in C++, hence the second step: 40 gives 3, and -1
// gives 36.
int ragdollSlot(int slot) { return ((slot % memberSlotCount) + memberSlotCount) % memberSlotCount; }

void spawnRagdoll(host::Scene& scene, const host::Ref<host::GameObject>& ragdollBody, const host::GameObject& root,
                  const MemberObjects& slots, int slot, int ragdollEra) {
    if (!ragdollBody) return;
    host::GameObject& copy = scene.instantiate(*ragdollBody, root.transform().position(), Quat::identity());
    const auto index = static_cast<std::size_t>(ragdollSlot(slot));
    const host::Transform& stand = index < slots.size() && slots[index] ? slots[index]->transform() : root.transform();
    const Vec3 standPosition = stand.position();
    // Only x and z come from the slot, since a hidden one is at hiddenMemberHeight.
    copy.transform().setPosition({standPosition.x, 0.0f, standPosition.z});
    copy.transform().setRotation(stand.rotation());
    // Activated last, once the copy has its final place and rotation.
    if (auto* handler = copy.getComponent<RagdollHandler>()) handler->ActivateRagdoll(ragdollEra);
}
