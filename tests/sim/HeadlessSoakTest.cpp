#include <gtest/gtest.h>

#include <cstddef>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "host/DataFolderScratch.h"
#include "sim/HeadlessRunner.h"
#include "sim/SoakFigures.h"

namespace {

// The figures of the runner's "stats N: ..." lines, in match order.
std::vector<SoakFigures> figuresIn(const std::string& output) {
    static const std::regex stats(
        R"(stats \d+: objects (\d+), handles (\d+), routines (\d+), delayed calls (\d+), nav agents (\d+), )"
        R"(heap (\d+) KB, peak rss (\d+) KB)");
    std::vector<SoakFigures> figures;
    for (std::sregex_iterator it(output.begin(), output.end(), stats), end; it != end; ++it) {
        const std::smatch& found = *it;
        SoakFigures taken;
        taken.objects = std::stoul(found[1].str());
        taken.handles = std::stoul(found[2].str());
        taken.routines = std::stoul(found[3].str());
        taken.delayedCalls = std::stoul(found[4].str());
        taken.navAgents = std::stoi(found[5].str());
        taken.heapBytes = std::stoul(found[6].str()) * 1024;
        taken.peakResidentKilobytes = std::stol(found[7].str());
        figures.push_back(taken);
    }
    return figures;
}

}  // namespace

// One process plays match after match, the game scene loaded afresh after each, as a long run does. Once a few
// matches have warmed up the caches (the allocator's free lists, the store's pages, the strings of the level data),
// every load must leave the same scene and nothing must pile up: the counts come back to the same figures and the
// heap stays within a small bound of what it was after the warm-up.
//
// The matches are cut off by a short time bound, so that they all replay level 1 and its scene, but the fighter
// plays them out meanwhile: it breaks camps, fights, earns gems and buys upgrades between the matches.
TEST(HeadlessSoakTest, MatchAfterMatchTheReloadedSceneHoldsTheSameAndTheHeapDoesNotGrow) {
    constexpr int warmUpMatches = 4;
    constexpr int matches = 12;
    // Measured, the heap after a load moves by a few KB from match to match once warm (up to some tens of KB over
    // the first dozens of matches in the normal build, where the C library counts the chunks its per-thread caches
    // keep as in use). A leak that matters is far larger: the scene has thousands of objects, each with its
    // components some hundreds of bytes, so leaking even a small share of them, or any per-match structure that
    // keeps growing, passes this bound within the matches played here.
    constexpr std::size_t heapGrowthBound = 256 * 1024;
    DataFolderScratch folder;
    RunnerOptions options;
    options.matches = matches;
    options.seed = 5;
    options.store = ":memory:";
    options.dataFolder = folder.path().string();
    options.eventLog = folder.file(HeadlessRunner::eventLogFileName);
    options.maxMatchSeconds = 15.0;
    options.stats = true;
    std::ostringstream out;
    std::ostringstream problems;

    const HeadlessRunner::Summary summary = HeadlessRunner(options).run(out, problems);

    EXPECT_EQ(problems.str(), "");
    EXPECT_EQ(summary.timeouts, matches) << out.str();
    const std::vector<SoakFigures> figures = figuresIn(out.str());
    ASSERT_EQ(figures.size(), static_cast<std::size_t>(matches)) << out.str();
    const SoakFigures& warm = figures[warmUpMatches - 1];
    for (int number = warmUpMatches + 1; number <= matches; ++number) {
        SCOPED_TRACE(testing::Message() << "after match " << number << "\n" << out.str());
        const SoakFigures& now = figures[static_cast<std::size_t>(number - 1)];
        EXPECT_EQ(now.objects, warm.objects);
        EXPECT_LE(now.handles, warm.handles);
        EXPECT_LE(now.routines, warm.routines);
        EXPECT_LE(now.delayedCalls, warm.delayedCalls);
        EXPECT_LE(now.navAgents, warm.navAgents);
        EXPECT_LE(now.heapBytes, warm.heapBytes + heapGrowthBound);
    }
}
