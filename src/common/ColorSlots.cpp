/*
 * A linear search of the name table: the index of the match is the slot.
 */
#include "ColorSlots.h"

#include <algorithm>

int colorSlotOf(std::string_view colorName) {
    const auto found = std::find(colorSlotNames.begin(), colorSlotNames.end(), colorName);
    return found == colorSlotNames.end() ? -1 : static_cast<int>(found - colorSlotNames.begin());
}
