/*
 * Checks colorSlotOf against a table: six known names give slots 0 to 5, and the match is exact,
 * so another case, a trailing space or an empty name gives -1.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/ColorSlots.h"

TEST(ColorSlotsTest, NamesMapToTheirSlotsAndAnyOtherNameToMinusOne) {
    const std::vector<std::pair<std::string, int>> cases = {{"Blue", 0}, {"Green", 1},  {"Pink", 2},  {"Purple", 3},
                                                            {"Red", 4},  {"Yellow", 5}, {"blue", -1}, {"Orange", -1},
                                                            {"", -1},    {"Blue ", -1}};
    for (const auto& [name, slot] : cases) EXPECT_EQ(colorSlotOf(name), slot) << '"' << name << '"';
}
