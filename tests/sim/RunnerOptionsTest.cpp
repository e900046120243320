/*
 * Checks how command-line words become a RunnerOptions and how bad ones are turned down. Each test
 * hands RunnerOptions::parse a list of words without a program name, then looks at the fields it
 * returns or at the std::invalid_argument it throws. Accepted input comes first, given values as
 * well as defaults; refusals follow, first single bad command lines and then the options that
 * clash with --replay. The tests share no state. Refusal messages are compared in full, so
 * rewording one in the parser means changing it here too.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "sim/RunnerOptions.h"

namespace {

// The values differ from the defaults checked in the next test, so an option that is read but not
// stored fails here: --matches 12 against 1, --bot passive against Fighter.
TEST(RunnerOptionsTest, ReadsEveryOption) {
    const RunnerOptions options = RunnerOptions::parse({"--matches",
                                                        "12",
                                                        "--seed",
                                                        "4294967295",
                                                        "--data-folder",
                                                        "data",
                                                        "--event-log",
                                                        "-",
                                                        "--store",
                                                        ":memory:",
                                                        "--content",
                                                        "levels",
                                                        "--max-match-seconds",
                                                        "90.5",
                                                        "--level",
                                                        "3",
                                                        "--bot",
                                                        "passive",
                                                        "--arena",
                                                        "--stats",
                                                        "--record",
                                                        "run.replay"});

    EXPECT_EQ(options.matches, 12);
    // The largest seed accepted, 2^32 - 1; one more is refused in the table of bad arguments
    // below.
    EXPECT_EQ(options.seed, 4294967295u);
    EXPECT_EQ(options.dataFolder, "data");
    EXPECT_EQ(options.eventLog, "-");
    EXPECT_EQ(options.store, ":memory:");
    EXPECT_EQ(options.content, "levels");
    EXPECT_DOUBLE_EQ(options.maxMatchSeconds, 90.5);
    EXPECT_EQ(options.level, 3);
    EXPECT_EQ(options.bot, BotStyle::Passive);
    EXPECT_TRUE(options.arena);
    EXPECT_TRUE(options.stats);
    EXPECT_EQ(options.record, "run.replay");
    EXPECT_FALSE(options.help);
    // --replay needs a parse of its own, because it is refused beside options such as --matches
    // and --seed above. An event log and a content folder may still be given with it.
    EXPECT_EQ(RunnerOptions::parse({"--replay", "r", "--event-log", "-", "--content", "c"}).replay, "r");
}

TEST(RunnerOptionsTest, DefaultsPlayOneMatchWithTheFighterAndTheDataFolder) {
    const RunnerOptions options = RunnerOptions::parse({});

    EXPECT_EQ(options.matches, 1);
    EXPECT_EQ(options.seed, 0u);
    EXPECT_EQ(options.eventLog, "");
    EXPECT_EQ(options.store, "");
    EXPECT_DOUBLE_EQ(options.maxMatchSeconds, 600.0);
    // Without --level the optional stays empty instead of holding 1, so a level that was asked for
    // can be told from none.
    EXPECT_FALSE(options.level.has_value());
    EXPECT_EQ(options.bot, BotStyle::Fighter);
    EXPECT_FALSE(options.arena);
    EXPECT_FALSE(options.stats);
    EXPECT_TRUE(RunnerOptions::parse({"--help"}).help);
}

TEST(RunnerOptionsTest, ReadsTheSweepAndItsTable) {
    const RunnerOptions options =
        RunnerOptions::parse({"--players", "100", "--jobs", "7", "--csv", "rows.csv", "--event-log", "e.jsonl"});

    EXPECT_EQ(options.players, 100);
    EXPECT_EQ(options.jobs, 7);
    EXPECT_EQ(options.csv, "rows.csv");
    EXPECT_EQ(RunnerOptions::parse({}).players, 1);
    // 0 can only mean that --jobs was absent, since a given 0 is refused.
    EXPECT_EQ(RunnerOptions::parse({}).jobs, 0);
    // One player is a run like any other.
    EXPECT_TRUE(RunnerOptions::parse({"--players", "1", "--stats", "--event-log", "-"}).stats);
}

TEST(RunnerOptionsTest, ABadArgumentGivesOneMessageNamingTheOptionAndWhatItExpects) {
    // The rows probe the edges of the ranges: --matches 0 is one below the least, --seed
    // 4294967296 one above the largest. '3x' must not be cut down to 3, and an option that comes
    // last without its value is reported even after a good pair.
    const struct {
        std::vector<std::string_view> arguments;
        // A std::string, so that the comparison with the const char* from what() is one of text;
        // EXPECT_EQ on two const char* would compare addresses.
        std::string message;
    } cases[] = {
        {{"--matches", "0"}, "--matches expects a whole number from 1 to 1000000, got '0'"},
        {{"--matches", "3x"}, "--matches expects a whole number from 1 to 1000000, got '3x'"},
        {{"--seed", "-1"}, "--seed expects a whole number from 0 to 4294967295, got '-1'"},
        {{"--seed", "4294967296"}, "--seed expects a whole number from 0 to 4294967295, got '4294967296'"},
        {{"--max-match-seconds", "0"}, "--max-match-seconds expects a number of seconds above 0, got '0'"},
        {{"--max-match-seconds", "inf"}, "--max-match-seconds expects a number of seconds above 0, got 'inf'"},
        {{"--level", "0"}, "--level expects a whole number from 1 to 2147483647, got '0'"},
        {{"--bot", "lazy"}, "--bot expects 'fighter' or 'passive', got 'lazy'"},
        {{"--content", ""}, "--content expects a path, got ''"},
        {{"--matches", "2", "--store"}, "--store expects a value"},
        {{"--record", ""}, "--record expects a path, got ''"},
        {{"--replay"}, "--replay expects a value"},
        {{"--seed", "3", "--replay", "r"},
         "--seed cannot be given with --replay, which sets the run up as it was recorded"},
        {{"--replay", "r", "--arena"},
         "--arena cannot be given with --replay, which sets the run up as it was recorded"},
        {{"--players", "0"}, "--players expects a whole number from 1 to 100000, got '0'"},
        {{"--jobs", "0"}, "--jobs expects a whole number from 1 to 1024, got '0'"},
        {{"--csv", ""}, "--csv expects a path, got ''"},
        {{"--players", "2", "--stats"}, "--stats cannot be given with --players above 1"},
        {{"--record", "r", "--players", "3"}, "--record cannot be given with --players above 1"},
        {{"--players", "2", "--event-log", "-"},
         "--event-log '-' cannot be given with --players above 1, whose players each write an event log of their "
         "own"},
        {{"--speed", "2"}, "unknown option '--speed' (see --help)"},
        {{"matches"}, "unexpected argument 'matches' (see --help)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            RunnerOptions::parse(c.arguments);
            // Reached only when parse returns. The failure is not fatal, so the remaining rows
            // still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

// Every option that a replay file sets up itself, or that has no use while one plays, is refused beside --replay,
// before or after it: among them --store, since a replay plays into a store that keeps nothing.
TEST(RunnerOptionsTest, WhatAReplaySetsItselfIsRefusedBesideIt) {
    // The option's name must come first in each entry, as front() supplies both the trace and the
    // name expected in the message.
    const std::vector<std::vector<std::string_view>> setByTheReplay = {
        {"--matches", "2"},
        {"--seed", "3"},
        {"--store", "progress.sqlite"},
        {"--max-match-seconds", "5"},
        {"--level", "2"},
        {"--bot", "passive"},
        {"--arena"},
        {"--stats"},
        {"--record", "again.replay"},
    };
    for (const std::vector<std::string_view>& option : setByTheReplay) {
        SCOPED_TRACE(option.front());
        for (const bool replayFirst : {true, false}) {
            // A fresh copy for each order; otherwise the second pass would still hold the --replay
            // pair inserted by the first.
            std::vector<std::string_view> arguments = option;
            // For {--seed, 3} this gives --replay run.replay --seed 3, then --seed 3 --replay
            // run.replay. The pair goes in at either end, never between an option and its value.
            arguments.insert(replayFirst ? arguments.begin() : arguments.end(), {"--replay", "run.replay"});
            try {
                RunnerOptions::parse(arguments);
                ADD_FAILURE() << "accepted";
            } catch (const std::invalid_argument& error) {
                EXPECT_EQ(error.what(), std::string(option.front()) +
                                            " cannot be given with --replay, which sets the run up as it was recorded");
            }
        }
    }
}

}  // namespace
