/*
 * Checks how the command line becomes AppOptions: the defaults, the value each option sets, the
 * frames worked out for gestures and screenshots, and the exact message for each rejected line.
 * Tests of accepted input go through parsedOk and look at single fields. The rejected ones sit in
 * one table that pairs arguments with the full error text, so a change of wording or of a limit in
 * the parser has to be made there too.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace {

// Uses EXPECT because googletest's ASSERT macros cannot be used in a function that returns a
// value. On a rejected line it records the parser's message and returns default options, so the
// calling test goes on and does not read an empty optional.
AppOptions parsedOk(const std::vector<std::string>& arguments) {
    const AppOptions::Parsed parsed = AppOptions::parse(arguments);
    EXPECT_TRUE(parsed.options.has_value()) << parsed.error;
    return parsed.options.value_or(AppOptions{});
}

TEST(AppOptionsTest, DefaultsAreAPortraitWindowThatPlaysUntilClosed) {
    const AppOptions o = parsedOk({});
    EXPECT_EQ(o.windowWidth, 540);
    EXPECT_EQ(o.windowHeight, 960);
    // No seed is kept apart from any seed number, 0 included, which is why the field is optional.
    EXPECT_FALSE(o.seed.has_value());
    EXPECT_FALSE(o.isScripted());
    EXPECT_FALSE(o.demo);
    EXPECT_FALSE(o.arena);
}

TEST(AppOptionsTest, ReadsEveryOption) {
    // The seed is the largest accepted, 2^32 - 1; the table of bad arguments holds the next number
    // up. The screenshot frame 5 lies before the exit frame 9, as the parser demands.
    const AppOptions o = parsedOk({"--width", "720", "--height", "1280", "--seed", "4294967295", "--data-folder",
                                   "/tmp/d", "--screenshot", "shot.png", "--screenshot-frame", "5",
                                   "--exit-after-frames", "9", "--demo", "--demo-crowds", "12"});
    EXPECT_EQ(o.windowWidth, 720);
    EXPECT_EQ(o.windowHeight, 1280);
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.dataFolder, "/tmp/d");
    EXPECT_EQ(o.screenshotPath, "shot.png");
    EXPECT_EQ(o.screenshotFrame, 5);
    EXPECT_EQ(o.exitAfterFrames, 9);
    EXPECT_TRUE(o.demo);
    EXPECT_EQ(o.demoCrowds, 12);
    EXPECT_TRUE(o.isScripted());
    // A frame limit alone does not make a run scripted, so the result above must come from the
    // other options given with it.
    EXPECT_FALSE(parsedOk({"--exit-after-frames", "600"}).isScripted());  // ten seconds of real time
    EXPECT_TRUE(parsedOk({"--arena"}).arena);
    EXPECT_EQ(parsedOk({"--record", "session.replay"}).recordPath, "session.replay");
    const AppOptions late = parsedOk({"--bot", "--fast-forward", "50", "--gles"});
    EXPECT_TRUE(late.bot);
    EXPECT_EQ(late.fastForwardSeconds, 50);
    EXPECT_TRUE(late.gles);
    EXPECT_TRUE(late.isScripted());  // the bot plays at the fixed frame time
    EXPECT_TRUE(parsedOk({"--help"}).showHelp);
    EXPECT_TRUE(parsedOk({"-h"}).showHelp);
    // Only the beginning of the --tap help is compared, column spacing included, so realigning the
    // usage text breaks this check.
    EXPECT_NE(AppOptions::usage().find("--tap FRAME:X:Y        press the pointer at (X, Y) in logical screen pixels"),
              std::string::npos);
}

TEST(AppOptionsTest, TapsAndDragsAreKeptInTheOrderGiven) {
    // The drag is given second although it starts first, at frame 10, which shows that the list is
    // not sorted by frame. It is over at frame 31, before the tap at 40, so the line is accepted.
    const AppOptions o = parsedOk({"--tap", "40:540:710", "--drag", "10:100:300:200:0:20", "--tap", "60:1:2"});
    ASSERT_EQ(o.gestures.size(), 3u);
    EXPECT_EQ(o.gestures[0].pressFrame, 40);
    // A tap is held for two frames: pressed at 40, released at 42.
    EXPECT_EQ(o.gestures[0].releaseFrame, 42);
    EXPECT_EQ(o.gestures[1].start, (Vec2{100, 300}));
    EXPECT_EQ(o.gestures[1].travel, (Vec2{200, 0}));
    // The release comes one frame after the movement ends: pressed at 10, 20 frames of travel,
    // released at 10 + 20 + 1 = 31.
    EXPECT_EQ(o.gestures[1].releaseFrame, 31);
    EXPECT_EQ(o.gestures[2].pressFrame, 60);
    EXPECT_FALSE(o.isScripted());  // a person can watch a scripted tap at the normal pace
}

// The default is the smaller of 60 and the exit frame: 60 without a limit, 20 with a limit of 20,
// and 60 again with a limit of 200.
TEST(AppOptionsTest, TheScreenshotDefaultsToTheLastFrameOfAShortRun) {
    EXPECT_EQ(parsedOk({"--screenshot", "a.png"}).screenshotFrame, 60);
    EXPECT_EQ(parsedOk({"--screenshot", "a.png", "--exit-after-frames", "20"}).screenshotFrame, 20);
    EXPECT_EQ(parsedOk({"--screenshot", "a.png", "--exit-after-frames", "200"}).screenshotFrame, 60);
}

// Numbers are tried just outside their range, such as 63 and 65 where the limits are 64. An option
// at the end of the line has no value, so its message lacks the "got" part, while an empty value
// is quoted as ''. In the last case the tap comes first on the line but is still checked against
// the drag: 20 + 10 + 1 = 31 is later than 30, so gestures are compared by frame and not by
// position.
TEST(AppOptionsTest, ABadArgumentGivesOneMessageNamingTheOptionAndWhatItExpects) {
    // A case that tests one rule has to satisfy the others: --fast-forward 0 comes with --bot, so
    // that the range is reported and not the missing bot.
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"--width"}, "crowd_game: --width expects a window width in pixels from 64 to 8192"},
        {{"--width", "abc"}, "crowd_game: --width expects a window width in pixels from 64 to 8192, got 'abc'"},
        {{"--height", "63"}, "crowd_game: --height expects a window height in pixels from 64 to 8192, got '63'"},
        {{"--height", "12x"}, "crowd_game: --height expects a window height in pixels from 64 to 8192, got '12x'"},
        {{"--seed", "-1"}, "crowd_game: --seed expects a whole number from 0 to 4294967295, got '-1'"},
        {{"--seed", "4294967296"}, "crowd_game: --seed expects a whole number from 0 to 4294967295, got '4294967296'"},
        {{"--screenshot", "shot.bmp"}, "crowd_game: --screenshot expects a file name ending in .png, got 'shot.bmp'"},
        {{"--exit-after-frames", "0"},
         "crowd_game: --exit-after-frames expects a number of frames of 1 or more, got '0'"},
        {{"--bench-frames", ""}, "crowd_game: --bench-frames expects a number of frames of 1 or more, got ''"},
        {{"--demo-crowds", "65"}, "crowd_game: --demo-crowds expects a number of crowds from 1 to 64, got '65'"},
        {{"--data-folder", ""}, "crowd_game: --data-folder expects a folder path, got ''"},
        {{"--record", ""}, "crowd_game: --record expects a replay file path, got ''"},
        {{"--record", "a.replay", "--demo"},
         "crowd_game: --record records the game, not the demo scene; leave out --demo"},
        {{"--bot", "--fast-forward", "0"},
         "crowd_game: --fast-forward expects a number of game seconds from 1 to 3600, got '0'"},
        {{"--fast-forward", "30"}, "crowd_game: --fast-forward needs --bot, which plays the skipped time"},
        {{"--bot", "--tap", "30:1:1"},
         "crowd_game: --bot plays the game alone; leave out --demo, --record, --tap and --drag"},
        {{"--fullscreen"}, "crowd_game: unknown option '--fullscreen' (see --help)"},
        {{"540"}, "crowd_game: unknown option '540' (see --help)"},
        {{"--screenshot-frame", "3"}, "crowd_game: --screenshot-frame needs --screenshot FILE.png"},
        {{"--screenshot", "a.png", "--screenshot-frame", "30", "--exit-after-frames", "10"},
         "crowd_game: --screenshot-frame 30 comes after --exit-after-frames 10"},
        {{"--bench-frames", "10", "--exit-after-frames", "10"},
         "crowd_game: --bench-frames ends the run itself; leave out --exit-after-frames"},
        {{"--tap", "0:540:710"},
         "crowd_game: --tap expects FRAME:X:Y with a frame number of 1 or more and a point in logical screen pixels, "
         "got '0:540:710'"},
        {{"--drag", "5:1:2:3:4"},
         "crowd_game: --drag expects FRAME:X:Y:DX:DY:FRAMES with frame numbers of 1 or more and logical screen pixels, "
         "got '5:1:2:3:4'"},
        {{"--tap", "30:1:1", "--drag", "20:1:1:5:5:10"},  // the drag holds the pointer until frame 31
         "crowd_game: the gesture at frame 30 starts before the one at frame 20 has ended (frame 31)"},
    };
    for (const auto& c : cases) {
        // Names the case in a failure report, since all cases share the same two checks.
        SCOPED_TRACE(testing::Message() << c.message);
        const AppOptions::Parsed parsed = AppOptions::parse(c.arguments);
        EXPECT_FALSE(parsed.options.has_value());
        // Compares the whole text, so a second message or an added line would fail as well.
        EXPECT_EQ(parsed.error, c.message);
    }
}

}  // namespace
