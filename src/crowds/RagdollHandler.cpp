/*
 * Turns a ragdoll body into a fallen member of one era: it schedules the removal, looks up the
 * era's outfit and weapon by name, shows them and applies the push. A lookup that finds nothing
 * only skips the steps that depend on it, and since removal is scheduled first, an incomplete body
 * still goes away.
 */
#include "crowds/RagdollHandler.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/EraTable.h"
#include "common/MemberPaths.h"
#include "host/base/DevLog.h"
#include "host/base/Random.h"
#include "host/core/Engine.h"

namespace {

constexpr std::string_view modelName = "Animator";  // the body's member model

}  // namespace

void RagdollHandler::ActivateRagdoll(int era) {
    // The value indexes both name tables in FindDress, so it must be in range by then; -1 becomes
    // 0.
    era = std::clamp(era, 0, eraCount - 1);
    scene().destroy(gameObject(), lifetime);
    animator = gameObject().findChild(modelName);
    weaponsParent = animator ? animator->find(playerWeaponHolderPath) : nullptr;
    FindDress(era);
    engine().devLog().write("era: " + std::to_string(era));
    if (outfits) outfits->setActive(true);
    if (weapons) weapons->setActive(true);
    Push();
}

void RagdollHandler::FindDress(int era) {
    const auto column = static_cast<std::size_t>(era);
    outfits = animator ? animator->findChild(eraOutfitNames[column]) : nullptr;
    weapons = weaponsParent ? weaponsParent->findChild(eraWeaponNames[column]) : nullptr;
}

// Draws x, then y, then z, so that a seeded run pushes the same way.
void RagdollHandler::Push() {
    // Without a body part to push, no numbers are drawn and the shared random sequence does not
    // advance.
    if (!rb) return;
    host::Random& random = engine().random();
    const float x = random.range(forceMin.x, forceMax.x);
    const float y = random.range(forceMin.y, forceMax.y);
    const float z = random.range(forceMin.z, forceMax.z);
    rb->addVelocityChange({x, y, z});
}
