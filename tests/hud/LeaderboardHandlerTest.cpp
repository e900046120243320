/*
 * Checks what the leaderboard writes on its four lines: the text, the colour and the frame of
 * each. The fixture builds the board with four rows, a test adds rival crowds and usually a
 * player, and start() then raises the start flag and calls the board, so crowds have to be in the
 * scene before it. A table of rankings runs through one shared comparison; the other tests cover
 * the log, refreshes after a change, the limits set by start and finish, and a scene without a
 * player. The match flags are shared state, so every test begins by resetting them.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "host/base/DevLogCapture.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "hud/LeaderboardHandler.h"
#include "match/GameManager.h"
#include "years/EnemyChangeEra.h"
#include "years/EnemyYear.h"
#include "years/PlayerYear.h"

using namespace host;

namespace {

constexpr int cyan = -1;   // the player's colour
constexpr int blank = -2;  // an emptied line, colour not checked

struct Crowd {
    std::string color;
    float year;
};

struct Case {
    const char* name;
    std::vector<Crowd> enemies;  // in scene order
    float player;
    std::array<std::string, 4> lines;
    // Slots are indexes into board->colors: the cases use 0 for Blue, 1 for Green, 2 for Pink, 4
    // for Red and 5 for Yellow. The two markers are negative so that they can't collide with an
    // index.
    std::array<int, 4> colorSlots;  // slot of each line's colour, or cyan / blank
    std::array<bool, 4> frames;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// Case. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class LeaderboardHandlerTest : public ::testing::Test {
protected:
    // Each row gets a Text and an Image, and both lists are filled in the same pass, so index i
    // means the same line in texts and in frames.
    void SetUp() override {
        SharedFields::resetAll();
        engine.setFixedFrameTime(1.0f / 64);
        GameObject& ui = engine.scene().createObject("Leaderboard");
        board = &ui.addComponent<LeaderboardHandler>();
        for (int line = 0; line < 4; ++line) {
            GameObject& row = engine.scene().createObject("Line" + std::to_string(line), &ui);
            board->texts.emplace_back(row.addComponent<Text>());
            Image& frame = row.addComponent<Image>();
            // Starts off, so a frame found enabled later was switched on by the board.
            frame.setEnabled(false);
            board->frames.emplace_back(frame);
        }
    }

    // Puts the colour and the year on the same root object, since the board needs both for one
    // rival. The year is written straight into the component; a caller that wants to remove the
    // crowd gets its root through gameObject().
    EnemyYear& addEnemy(const Crowd& crowd) {
        GameObject& root = engine.scene().createObject(crowd.color + "Crowd");
        root.addComponent<EnemyChangeEra>().color = crowd.color;
        EnemyYear& year = root.addComponent<EnemyYear>();
        year.enemyYearValue = crowd.year;
        return year;
    }
    PlayerYear& addPlayer(float year) {
        PlayerYear& player = engine.scene().createObject("PlayerCrowd").addComponent<PlayerYear>();
        player.playerYearValue = year;
        return player;
    }
    // The flag has to be raised before the call, because OnGameStart() writes no lines while the
    // match has not started.
    void start() {
        GameManager::isGameStarted = true;
        board->OnGameStart();
    }

    std::string line(int i) const { return board->texts[i]->text; }
    bool frameShown(int i) const { return board->frames[i]->enabled(); }
    // Reads only the name, lines, colour slots and frames of the case, so a caller that has
    // already built its scene can leave the enemies empty and the player at 0.
    void expectLines(const Case& c) const {
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(line(i), c.lines[i]) << c.name << ", line " << i;
            EXPECT_EQ(frameShown(i), c.frames[i]) << c.name << ", frame " << i;
            // Skips the colour alone; the text and the frame of an emptied line have been compared
            // above.
            if (c.colorSlots[i] == blank) continue;
            const Color expected = c.colorSlots[i] == cyan ? board->cyanColor : board->colors[c.colorSlots[i]];
            EXPECT_EQ(board->texts[i]->color, expected) << c.name << ", colour of line " << i;
        }
    }

    Engine engine;
    LeaderboardHandler* board = nullptr;
};

// Years rank from high to low and are shown without their fraction, so 850.5 reads 850. Equal
// rivals follow slot order. A player who ties goes below a leader or below all the tied rivals:
// with rivals at 1500, 1400 and 1300, a player at 1300 misses the first three lines and appears on
// the fourth without a rank. When the player is among the first three, the fourth line stays empty
// and its frame is off.
const std::vector<Case> rankingCases = {
    {"player second, equal enemy years in slot order",
     {{"Blue", 900}, {"Green", 1200}, {"Pink", 900}},
     1000,
     {"1. 1200", "2. 1000 (YOU)", "3. 900", ""},
     {1, cyan, 0, blank},
     {true, true, true, false}},
    {"player equal to the third enemy is outside",
     {{"Blue", 1500}, {"Green", 1400}, {"Pink", 1300}},
     1300,
     {"1. 1500", "2. 1400", "3. 1300", "1300 (YOU)"},
     {0, 1, 2, cyan},
     {true, true, true, true}},
    {"at the start everyone is at 100: the tied player is ranked below the rivals",
     {{"Blue", 100}, {"Green", 100}, {"Pink", 100}, {"Purple", 100}},
     100,
     {"1. 100", "2. 100", "3. 100", "100 (YOU)"},
     {0, 1, 2, cyan},
     {true, true, true, true}},
    {"player tied with the leader is second",
     {{"Blue", 900}, {"Green", 1200}},
     1200,
     {"1. 1200", "2. 1200 (YOU)", "3. 900", ""},
     {1, cyan, 0, blank},
     {true, true, true, false}},
    {"player third",
     {{"Purple", 800}, {"Red", 1000}, {"Yellow", 900}},
     850.5f,
     {"1. 1000", "2. 900", "3. 850 (YOU)", ""},
     {4, 5, cyan, blank},
     {true, true, true, false}},
    {"all equal, listed in slot order whatever the scene order",
     {{"Yellow", 800}, {"Red", 800}, {"Purple", 800}, {"Pink", 800}, {"Green", 800}, {"Blue", 800}},
     500,
     {"1. 800", "2. 800", "3. 800", "500 (YOU)"},
     {0, 1, 2, cyan},
     {true, true, true, true}},
    {"two rivals left, player first",
     {{"Red", 700}, {"Yellow", 800}},
     900,
     {"1. 900 (YOU)", "2. 800", "3. 700", ""},
     {cyan, 5, 4, blank},
     {true, true, true, false}},
    {"one rival left, player first with a truncated year",
     {{"Green", 1000.9f}},
     1499.9f,
     {"1. 1499 (YOU)", "2. 1000", "", ""},
     {cyan, 1, blank, blank},
     {true, true, false, false}},
    {"unknown colours are skipped, a shared colour keeps the crowd met last",
     {{"Blue", 900}, {"Orange", 2000}, {"Blue", 1100}},
     1000,
     {"1. 1100", "2. 1000 (YOU)", "", ""},
     {0, cyan, blank, blank},
     {true, true, false, false}},
};

// Adds the parameter to the common fixture by a second base, so the plain TEST_F tests can go on
// using the fixture without one.
class LeaderboardRankingTest : public LeaderboardHandlerTest, public ::testing::WithParamInterface<Case> {};

TEST_P(LeaderboardRankingTest, RanksCrowdsByTruncatedYear) {
    const Case& c = GetParam();
    for (const Crowd& crowd : c.enemies) addEnemy(crowd);
    addPlayer(c.player);
    start();
    expectLines(c);
}

INSTANTIATE_TEST_SUITE_P(Cases, LeaderboardRankingTest, ::testing::ValuesIn(rankingCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             // Test names may not contain spaces or punctuation such as commas,
                             // which the case descriptions do, so the index names the test and the
                             // description appears in the failure messages.
                             return "case" + std::to_string(param.index);
                         });

TEST_F(LeaderboardHandlerTest, PassedOverEqualYearsAreLoggedAndCrowdsCounted) {
    // Has to exist before start(), since the messages checked below are written during that call.
    DevLogCapture log(engine.devLog());
    for (const char* color : {"Blue", "Green", "Pink"}) addEnemy({color, 900});
    addPlayer(1000);
    start();
    EXPECT_TRUE(log.contains("enemy change era length: 3"));
    EXPECT_TRUE(log.contains("AYNI YIL"));
    EXPECT_TRUE(log.contains("3 enemy null"));
}

// Changes the scene after the start and calls RefreshTexts() by hand, which shows that a refresh
// reads the current years and not those found at the start.
TEST_F(LeaderboardHandlerTest, FollowsYearChangesAndReadsADestroyedCrowdAsZero) {
    addEnemy({"Blue", 900});
    GameObject& green = addEnemy({"Green", 1200}).gameObject();
    PlayerYear& player = addPlayer(1000);
    start();

    player.playerYearValue = 1300;
    board->RefreshTexts();
    expectLines({"player overtakes",
                 {},
                 0,
                 {"1. 1300 (YOU)", "2. 1200", "3. 900", ""},
                 {cyan, 1, 0, blank},
                 {true, true, true, false}});

    // No frame runs in this test, so the removal is completed by hand before the board is
    // refreshed.
    engine.scene().destroy(green);
    engine.scene().removeDestroyed();
    // Created only now, so the message has to come from the refresh and not from start(). Green
    // has slot 1, the number in the expected text.
    DevLogCapture log(engine.devLog());
    board->RefreshTexts();
    EXPECT_TRUE(log.contains("1 enemy null"));
    expectLines({"green crowd destroyed",
                 {},
                 0,
                 {"1. 1300 (YOU)", "2. 900", "", ""},
                 {cyan, 0, blank, blank},
                 {true, true, false, false}});
}

TEST_F(LeaderboardHandlerTest, WritesNothingBeforeTheStartOrAfterTheFinish) {
    addEnemy({"Blue", 900});
    PlayerYear& player = addPlayer(1000);
    board->OnGameStart();  // tap not yet taken
    for (int i = 0; i < 4; ++i) EXPECT_EQ(line(i), "") << i;

    start();
    EXPECT_EQ(line(0), "1. 1000 (YOU)");
    GameManager::isGameFinished = true;
    player.playerYearValue = 100;
    board->RefreshTexts();
    EXPECT_EQ(line(0), "1. 1000 (YOU)");
    EXPECT_EQ(line(3), "");
}

// A rival is present, so it is the missing player alone that keeps the lines empty. The board logs
// this and returns without failing.
TEST_F(LeaderboardHandlerTest, WithoutAPlayerTheLinesStayUnwritten) {
    DevLogCapture log(engine.devLog());
    addEnemy({"Blue", 900});
    start();
    EXPECT_TRUE(log.contains("Player null"));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(line(i), "") << i;
    EXPECT_TRUE(frameShown(0));  // the frames are shown at the start all the same
}

}  // namespace
