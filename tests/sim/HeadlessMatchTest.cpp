#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/StoredKeys.h"
#include "host/DataFolderScratch.h"
#include "host/store/Store.h"
#include "sim/HeadlessRunner.h"

namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

// Whole matches of the real game scenes, played by the bot through the runner, with the store and the event log
// in a fresh folder.
class HeadlessMatchTest : public ::testing::Test {
protected:
    struct Run {
        std::vector<std::string> lines;
        std::string eventLog;
    };

    // Options with the store and the event log in `place`.
    static RunnerOptions optionsIn(const std::filesystem::path& place) {
        RunnerOptions options;
        options.dataFolder = place.string();
        options.store = (place / HeadlessRunner::storeFileName).string();
        options.eventLog = (place / HeadlessRunner::eventLogFileName).string();
        return options;
    }

    static Run run(const RunnerOptions& options) {
        std::ostringstream out;
        std::ostringstream problems;
        HeadlessRunner(options).run(out, problems);
        EXPECT_EQ(problems.str(), "");
        Run result;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) result.lines.push_back(line);
        result.eventLog = DataFolderScratch::read(options.eventLog);
        return result;
    }

    // Upgrades bought before the run, for short matches that the bot wins: a crowd that starts 1000 years up and
    // strikes every 3 s x 0.9^30, about every 0.13 s.
    static void buyStrongUpgrades(const std::filesystem::path& place) {
        host::Store store((place / HeadlessRunner::storeFileName).string());
        store.setInt(storedKeys::startYear, 100);
        store.setInt(storedKeys::fireRate, 30);
    }

    // A copy of the repo's level data in which the player's crowd starts with a single member.
    std::string contentWithALonePlayer() const {
        const std::filesystem::path content = folder.path() / "content";
        std::filesystem::copy(CROWD_CONTENT_DIR, content);
        const std::filesystem::path crowds = content / "crowds.json";
        nlohmann::json data = nlohmann::json::parse(DataFolderScratch::read(crowds));
        data["player"]["livePoints"] = 100;
        DataFolderScratch::write(crowds, data.dump(2));
        return content.string();
    }

    int stored(const std::string& key, int absent) const {
        return host::Store(folder.file(HeadlessRunner::storeFileName)).getInt(key, absent);
    }

    // The attribution events of the log, as "<name> <level>".
    static std::vector<std::string> levelEvents(const std::string& eventLog) {
        static const std::regex event(R"re("kind":"attribution","name":"([A-Za-z_]+)","Level_No_":"(\d+)")re");
        std::vector<std::string> events;
        for (std::sregex_iterator it(eventLog.begin(), eventLog.end(), event), end; it != end; ++it)
            events.push_back((*it)[1].str() + " " + (*it)[2].str());
        return events;
    }

    // The whole number that `pattern`'s first group finds in `text`, or -1.
    static int numberIn(const std::string& text, const std::string& pattern) {
        std::smatch found;
        return std::regex_search(text, found, std::regex(pattern)) ? std::stoi(found[1].str()) : -1;
    }
    static int gemsOf(const std::string& line) { return numberIn(line, R"(gems \+(\d+)$)"); }
    // What the stored speed levels cost from level 0 at the base price of 100: 100 + 200 + 400 + ...
    int speedLevelsPrice() const { return 100 * ((1 << stored(storedKeys::speed, 0)) - 1); }

    DataFolderScratch folder;
};

TEST_F(HeadlessMatchTest, AWinMovesTheLevelOnAndTheNextMatchPlaysTheOtherLayout) {
    buyStrongUpgrades(folder.path());
    RunnerOptions options = optionsIn(folder.path());
    options.matches = 2;

    const Run played = run(options);

    ASSERT_EQ(played.lines.size(), 2u);
    EXPECT_THAT(played.lines[0],
                MatchesRegex(R"(match 1: level 1, layout 0 \(.+\), win, [0-9.]+ s, year [0-9]+, gems \+[0-9]+)"));
    EXPECT_THAT(played.lines[1], MatchesRegex(R"(match 2: level 2, layout 1 \(.+\), win, .*)"));
    EXPECT_THAT(levelEvents(played.eventLog),
                ElementsAre("Level_Start 1", "Level_Win 1", "Level_Start 2", "Level_Win 2"));
    EXPECT_EQ(stored(storedKeys::level, 1), 3);
    // The printed match time is the one the game reports with the win.
    EXPECT_EQ(numberIn(played.lines[0], R"(, win, (\d+)\.\d\d s)"),
              numberIn(played.eventLog, R"re("status":"complete","progression":"Level_No_1","score":(\d+))re"));
    // The wallet holds what the two end screens showed, less what the shop took between the matches.
    EXPECT_EQ(stored(storedKeys::yearPoints, 0),
              gemsOf(played.lines[0]) + gemsOf(played.lines[1]) - speedLevelsPrice());
}

// The first win pays for speed levels (the other upgrades are priced out of reach by the strong start), which the
// bot buys through the menu's buy button before it starts the second match.
TEST_F(HeadlessMatchTest, TheBotSpendsTheGemsOfAWinInTheShopBeforeTheNextMatch) {
    buyStrongUpgrades(folder.path());
    RunnerOptions options = optionsIn(folder.path());
    options.matches = 2;

    const Run played = run(options);

    ASSERT_EQ(played.lines.size(), 2u);
    const int firstWin = gemsOf(played.lines[0]);
    const int speedLevels = stored(storedKeys::speed, 0);
    ASSERT_GE(firstWin, 100);
    EXPECT_GE(speedLevels, 1);
    EXPECT_LT(firstWin - speedLevelsPrice(), 100 << speedLevels);  // it stopped only when the next level was dearer
    EXPECT_EQ(stored(storedKeys::startYear, 0), 100);
    EXPECT_EQ(stored(storedKeys::fireRate, 0), 30);
}

TEST_F(HeadlessMatchTest, ALoneCrowdThatNeverMovesLosesAndTheSameLevelIsPlayedAgain) {
    RunnerOptions options = optionsIn(folder.path());
    options.content = contentWithALonePlayer();
    options.matches = 2;
    options.level = 2;
    options.bot = BotStyle::Passive;

    const Run played = run(options);

    ASSERT_EQ(played.lines.size(), 2u);
    EXPECT_THAT(played.lines[0], MatchesRegex(R"(match 1: level 2, layout 1 \(.+\), loss, .*)"));
    EXPECT_THAT(played.lines[1], MatchesRegex(R"(match 2: level 2, layout 1 \(.+\), loss, .*)"));
    EXPECT_THAT(levelEvents(played.eventLog),
                ElementsAre("Level_Start 2", "Level_Lost 2", "Level_Start 2", "Level_Lost 2"));
    EXPECT_EQ(stored(storedKeys::level, 1), 2);
    EXPECT_EQ(stored(storedKeys::levelLost, -1), 1);
}

TEST_F(HeadlessMatchTest, AMatchPastTheTimeBoundEndsAsATimeoutAndTheGameSceneIsLoadedAfresh) {
    RunnerOptions options = optionsIn(folder.path());
    options.matches = 2;
    options.maxMatchSeconds = 3.0;
    options.bot = BotStyle::Passive;

    const Run played = run(options);

    ASSERT_EQ(played.lines.size(), 2u);
    EXPECT_THAT(played.lines[0], MatchesRegex(R"(match 1: level 1, layout 0 \(.+\), timeout, 2\.[0-9]+ s, .*)"));
    EXPECT_THAT(played.lines[1], MatchesRegex(R"(match 2: level 1, layout 0 \(.+\), timeout, .*)"));
    EXPECT_THAT(levelEvents(played.eventLog), ElementsAre("Level_Start 1", "Level_Start 1"));
}

// Every upgrade at the highest level, priced at every gem the wallet holds: the shop refuses the purchase, the gems
// stay as they were, and the bot goes on to start the match rather than tapping "Buy" for ever.
TEST_F(HeadlessMatchTest, ThePurchaseTheShopRefusesDoesNotKeepTheBotInTheMenu) {
    {
        host::Store store(folder.file(HeadlessRunner::storeFileName));
        for (const char* level : {"Speed", "StartYear", "FireRate"}) store.setInt(level, INT_MAX);
        store.setInt("YearPoints", INT_MAX);
    }
    RunnerOptions options = optionsIn(folder.path());
    options.maxMatchSeconds = 3.0;
    options.bot = BotStyle::Passive;

    const Run played = run(options);

    ASSERT_EQ(played.lines.size(), 1u);
    EXPECT_THAT(played.lines[0], MatchesRegex(R"(match 1: level 1, layout 0 \(.+\), timeout, 2\.[0-9]+ s, .*)"));
    EXPECT_THAT(levelEvents(played.eventLog), ElementsAre("Level_Start 1"));
    EXPECT_EQ(stored("YearPoints", 0), INT_MAX);
}

TEST_F(HeadlessMatchTest, TheSameSeedGivesTheSameLinesAndTheSameEventLog) {
    const auto runIn = [this](const char* name) {
        const std::filesystem::path place = folder.path() / name;
        buyStrongUpgrades(place);
        RunnerOptions options = optionsIn(place);
        options.seed = 7;
        options.level = 2;
        return run(options);
    };

    const Run first = runIn("first");
    const Run second = runIn("second");

    EXPECT_EQ(first.lines, second.lines);
    EXPECT_EQ(first.eventLog, second.eventLog);
    EXPECT_THAT(levelEvents(first.eventLog), ElementsAre("Level_Start 2", "Level_Win 2"));
}

}  // namespace
