#pragma once
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "common/EraTable.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

// Look-ups and switches shared by the era components of the player's and the rival crowds: member slots by name,
// holders by path, and per member one object of each era (or head accessory) of which at most one is shown.

using MemberObjects = std::vector<host::Ref<host::GameObject>>;
template <std::size_t N>
using MemberGrid = std::vector<std::array<host::Ref<host::GameObject>, N>>;

// The crowd root's member slots 0 to 36, in slot order; a slot the content lacks stays missing.
MemberObjects findMemberSlots(const host::GameObject& root, std::string_view slot0Name);
// For each member, the descendant at `path` (inactive objects included).
MemberObjects findBelowEach(const MemberObjects& members, std::string_view path);
// Shown: present and active itself.
bool isShown(const host::Ref<host::GameObject>& object);

// For each parent, its direct children named `names`, column by column.
template <std::size_t N>
MemberGrid<N> findNamedChildren(const MemberObjects& parents, const std::array<std::string_view, N>& names) {
    MemberGrid<N> grid(parents.size());
    for (std::size_t member = 0; member < parents.size(); ++member) {
        if (!parents[member]) continue;
        for (std::size_t column = 0; column < N; ++column)
            grid[member][column] = parents[member]->findChild(names[column]);
    }
    return grid;
}

// Hides every object of the grid; then, unless `column` is out of range, shows each member's object in `column`.
template <std::size_t N>
void showOnlyColumn(const MemberGrid<N>& grid, int column) {
    for (const auto& row : grid) {
        for (const auto& object : row)
            if (object) object->setActive(false);
        if (column < 0 || column >= static_cast<int>(N)) continue;
        if (const auto& shown = row[static_cast<std::size_t>(column)]) shown->setActive(true);
    }
}

// Dresses every member for `era`: hides all its outfits and weapons, then shows the era's outfit and weapon.
void dressForEra(const MemberGrid<eraCount>& outfits, const MemberGrid<eraCount>& weapons, int era);

// The era a crowd at `year` must switch to now, or 0 when member 0 already shows that era's outfit or weapon.
// Member 0's objects mark the era shown, so each era change switches once.
int eraDueForSwitch(float year, const MemberGrid<eraCount>& outfits, const MemberGrid<eraCount>& weapons);
