#include <gtest/gtest.h>

#include <string>

#include "host/base/SlotTable.h"

using namespace host;

namespace {

using NameId = SlotId<struct NameTag>;

// The one rule behind handles, physics entries and navigation agents: a freed slot is reused, last freed first,
// under a new generation, so an id kept from before names nothing.
TEST(SlotTableTest, AReusedSlotRefusesTheIdOfItsFormerEntry) {
    SlotTable<std::string, NameId> names;
    EXPECT_FALSE(NameId{});
    EXPECT_FALSE(names.contains(NameId{}));

    const NameId first = names.insert("first");
    const NameId second = names.insert("second");
    names.erase(first);
    EXPECT_EQ(names.nextIndex(), first.index);
    const NameId third = names.insert("third");

    EXPECT_EQ(third.index, first.index);
    EXPECT_NE(third.generation, first.generation);
    EXPECT_TRUE(third);
    EXPECT_FALSE(names.contains(first));
    EXPECT_EQ(names.find(first), nullptr);
    EXPECT_EQ(*names.find(third), "third");
    EXPECT_EQ(names.at(first.index), "third");
    EXPECT_EQ(names.size(), 2u);

    names.clear();
    EXPECT_FALSE(names.contains(second));
    EXPECT_EQ(names.size(), 0u);
}

}  // namespace
