/*
 * Checks how a sweep derives each player's seed and event log path from a shared base value and
 * the player's number.
 */
#include <gtest/gtest.h>

#include <string>

#include "sim/Sweep.h"

namespace {

TEST(SweepTest, EachPlayerHasItsOwnSeedAndEventLog) {
    EXPECT_EQ(Sweep::seedOf(40, 1), 40u);
    // Players count from 1, so the third gets 40 + 3 - 1 = 42.
    EXPECT_EQ(Sweep::seedOf(40, 3), 42u);
    EXPECT_EQ(Sweep::seedOf(4294967295u, 2), 0u);  // wraps round

    const struct {
        std::string path;
        int player;
        std::string expected;
    } cases[] = {
        {"logs/events.jsonl", 3, "logs/events.3.jsonl"},
        {"events.jsonl", 12, "events.12.jsonl"},
        {"logs/events", 2, "logs/events.2"},
        {"/dev/null", 5, "/dev/null"},  // not a regular file: every player writes to it
    };
    for (const auto& c : cases) EXPECT_EQ(Sweep::eventLogOf(c.path, c.player), c.expected) << c.path;
}

}  // namespace
