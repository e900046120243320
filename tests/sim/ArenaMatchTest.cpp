/*
 * Plays whole arena matches without a display and checks how they end. One test calls ArenaMatch
 * directly on a prepared engine, once per bot style; the other goes through HeadlessRunner and
 * reads its text output.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "arena/GameControl.h"
#include "content/GameSetup.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "sim/ArenaMatch.h"
#include "sim/HeadlessRunner.h"

namespace {

struct ArenaRun {
    BotStyle style;
    MatchReport::Result result;
};

class ArenaMatchTest : public ::testing::TestWithParam<ArenaRun> {};

// The fighter swings its way to the win; the passive bot stands still until a roaming rival shoots it.
TEST_P(ArenaMatchTest, TheBotPlaysTheArenaHeadlessToItsEnd) {
    host::SharedFields::resetAll();
    host::Engine engine;
    engine.setFixedFrameTime(HeadlessRunner::frameSeconds);
    setUpGame(engine, CROWD_CONTENT_DIR);
    const ArenaMatch::Report report = ArenaMatch::play(engine, GetParam().style, 1, 600.0);
    EXPECT_EQ(report.result, GetParam().result) << report.line();
    // Compares two conditions, so it works both ways: the fighter must have knocked someone out
    // and the passive bot must have no knock-outs. The next check likewise ties an enemy count of
    // zero to a win and to nothing else.
    EXPECT_EQ(report.knockOuts > 0, GetParam().style == BotStyle::Fighter) << report.line();
    EXPECT_EQ(GameControl::enemyCount == 0, report.result == MatchReport::Result::Win) << report.line();
}

INSTANTIATE_TEST_SUITE_P(Styles, ArenaMatchTest,
                         ::testing::Values(ArenaRun{BotStyle::Fighter, MatchReport::Result::Win},
                                           ArenaRun{BotStyle::Passive, MatchReport::Result::Loss}));

TEST(ArenaRunnerTest, TheRunnerPlaysEachArenaMatchFromAFreshLoad) {
    RunnerOptions options;
    options.arena = true;
    options.matches = 2;
    options.store = ":memory:";
    options.eventLog = ::testing::TempDir() + "arena_events.jsonl";
    std::ostringstream out;
    std::ostringstream problems;
    const HeadlessRunner::Summary summary = HeadlessRunner(options).run(out, problems);
    EXPECT_EQ(summary.wins, 2) << out.str();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The newline in the next check requires the second match to begin its own line.
    EXPECT_EQ(out.str().rfind("arena 1: win, ", 0), 0u) << out.str();
    EXPECT_NE(out.str().find("\narena 2: win, "), std::string::npos) << out.str();
}

}  // namespace
