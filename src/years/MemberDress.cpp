/*
 * Finds the members' objects by name and switches which are active. Results stay aligned by member
 * from one lookup to the next, a missing object being kept as an empty reference, so one index
 * means the same member in each grid. The active flags of member 0 are the record of the era
 * shown: eraDueForSwitch reads them and dressForEra changes them.
 */
#include "years/MemberDress.h"

#include "common/MemberPaths.h"

MemberObjects findMemberSlots(const host::GameObject& root, std::string_view slot0Name) {
    MemberObjects slots;
    slots.reserve(memberSlotCount);
    for (int slot = 0; slot < memberSlotCount; ++slot)
        slots.emplace_back(root.findChild(memberSlotName(slot0Name, slot)));
    return slots;
}

MemberObjects findBelowEach(const MemberObjects& members, std::string_view path) {
    MemberObjects found;
    found.reserve(members.size());
    for (const auto& member : members) found.emplace_back(member ? member->find(path) : nullptr);
    return found;
}

namespace {

void setActive(const host::Ref<host::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

bool isShown(const host::Ref<host::GameObject>& object) { return object && object->activeSelf(); }

int eraDueForSwitch(float year, const MemberGrid<eraCount>& outfits, const MemberGrid<eraCount>& weapons) {
    if (outfits.empty() || weapons.empty()) return 0;
    const int era = eraOfYear(year);
    const auto column = static_cast<std::size_t>(era - firstEra);
    // For era 3 this looks at column 2 of member 0 alone. Either object being active counts as
    // dressed, so a member 0 lacking both would have the era reported on each call.
    if (isShown(outfits.front()[column]) || isShown(weapons.front()[column])) return 0;
    return era;
}

void dressForEra(const MemberGrid<eraCount>& outfits, const MemberGrid<eraCount>& weapons, int era) {
    if (!isEra(era)) return;
    const auto column = static_cast<std::size_t>(era - firstEra);
    for (std::size_t member = 0; member < outfits.size() && member < weapons.size(); ++member) {
        for (const auto& outfit : outfits[member]) setActive(outfit, false);
        for (const auto& weapon : weapons[member]) setActive(weapon, false);
        setActive(outfits[member][column], true);
        setActive(weapons[member][column], true);
    }
}
