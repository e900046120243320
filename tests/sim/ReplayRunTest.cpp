#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "common/StoredKeys.h"
#include "content/GameRecording.h"
#include "content/GameSetup.h"
#include "host/DataFolderScratch.h"
#include "host/base/Random.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "host/input/InputModule.h"
#include "host/replay/ReplayError.h"
#include "host/replay/ReplayReader.h"
#include "host/replay/ReplayRecorder.h"
#include "host/replay/ReplayWriter.h"
#include "host/services/SocialClient.h"
#include "host/store/Store.h"
#include "sim/HeadlessRunner.h"
#include "sim/HeadlessServices.h"

namespace {

using testing::HasSubstr;

// Runs recorded with --record and played back with --replay, each with its event log in a folder of its own.
class ReplayRunTest : public ::testing::Test {
protected:
    struct Run {
        std::string lines;
        std::string eventLog;
    };

    static Run run(RunnerOptions options, const std::filesystem::path& place) {
        std::filesystem::create_directories(place);
        options.dataFolder = place.string();
        options.eventLog = (place / HeadlessRunner::eventLogFileName).string();
        std::ostringstream out;
        std::ostringstream problems;
        HeadlessRunner(options).run(out, problems);
        EXPECT_EQ(problems.str(), "");
        return {out.str(), DataFolderScratch::read(options.eventLog)};
    }

    Run replay(const std::filesystem::path& place, const std::string& content = {}) const {
        RunnerOptions options;
        options.replay = file.string();
        options.content = content;
        return run(options, place);
    }

    // The message of the replay's refusal, or "played".
    std::string refusal(const std::string& content = {}) const {
        try {
            replay(folder.path() / "refused", content);
        } catch (const host::ReplayError& error) {
            return error.what();
        }
        return "played";
    }

    // Rewrites the recording with one setting changed.
    void changeSetting(const std::string& name, const std::string& value) const {
        host::Replay replay = host::ReplayReader::read(file);
        for (host::ReplayHeader::Setting& setting : replay.header.settings)
            if (setting.name == name) setting.value = value;
        host::ReplayWriter writer(file, replay.header);
        for (const host::ReplayFrame& frame : replay.frames) writer.write(frame);
        writer.finish();
    }

    // A short recorded run: two passive matches cut off after three seconds.
    void recordShortRun(const std::string& content = {}) const {
        RunnerOptions options;
        options.store = ":memory:";
        options.matches = 2;
        options.maxMatchSeconds = 3.0;
        options.bot = BotStyle::Passive;
        options.content = content;
        options.record = file.string();
        run(options, folder.path() / "recorded");
    }

    DataFolderScratch folder;
    std::filesystem::path file = folder.path() / "run.replay";
};

struct RecordedRun {
    const char* what;
    std::function<void(RunnerOptions&, const std::filesystem::path& storeFile)> setUp;
};

class ReplayOfARecordedRunTest : public ReplayRunTest, public ::testing::WithParamInterface<RecordedRun> {};

// The replay starts from the recorded store's keys, in a store that keeps nothing: the data folder it plays in
// gets no store file, and the recorded run's store is left as it was.
TEST_P(ReplayOfARecordedRunTest, PrintsTheSameLinesAndWritesTheSameEventLog) {
    const std::filesystem::path storeFile = folder.path() / "recorded" / HeadlessRunner::storeFileName;
    RunnerOptions options;
    options.store = storeFile.string();
    options.seed = 5;
    options.record = file.string();
    GetParam().setUp(options, storeFile);
    const Run recorded = run(options, folder.path() / "recorded");
    const std::vector<std::pair<std::string, int>> storedAfterwards = host::Store(storeFile.string()).entries();

    const Run replayed = replay(folder.path() / "replayed");

    EXPECT_EQ(replayed.lines, recorded.lines);
    EXPECT_EQ(replayed.eventLog, recorded.eventLog);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "replayed" / HeadlessRunner::storeFileName));
    EXPECT_EQ(host::Store(storeFile.string()).entries(), storedAfterwards);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ReplayOfARecordedRunTest,
    ::testing::Values(
        // Strong upgrades win both matches; the bot spends the first win's gems in the shop in between.
        RecordedRun{"TwoWinsWithShopping",
                    [](RunnerOptions& options, const std::filesystem::path& storeFile) {
                        host::Store store(storeFile.string());
                        store.setInt(storedKeys::startYear, 100);
                        store.setInt(storedKeys::fireRate, 30);
                        options.matches = 2;
                    }},
        RecordedRun{"ATimeoutAndTheFreshLoadAfterIt",
                    [](RunnerOptions& options, const std::filesystem::path&) {
                        options.matches = 2;
                        options.maxMatchSeconds = 4.0;
                        options.level = 2;
                    }},
        RecordedRun{"TheGunArena",
                    [](RunnerOptions& options, const std::filesystem::path&) {
                        options.arena = true;
                        options.maxMatchSeconds = 20.0;
                    }}),
    [](const ::testing::TestParamInfo<RecordedRun>& run) { return run.param.what; });

// A window session, as the desktop program records it: uneven frame times, a tap on the start control, the
// window hidden for a while (game time stands still) and shown again, and the recording ending in the middle of
// the match.
TEST_F(ReplayRunTest, AWindowSessionPlaysToItsLastFrameWithTheMatchCutOffAsATimeout) {
    const std::filesystem::path session = folder.path() / "session";
    std::filesystem::create_directories(session);
    std::string sessionLog;
    double stoodStill = 0.0;  // real time while the window was hidden
    {
        host::SharedFields::resetAll();
        HeadlessServices services((session / "events.jsonl").string(), ":memory:", host::Store::PathOrigin::UserGiven);
        host::Engine engine;
        services.installInto(engine, std::cerr);
        engine.random().seed(11);
        setUpGame(engine);
        GameRecording recording;
        recording.program = GameRecording::Program::Window;
        host::ReplayRecorder recorder(engine, file, recording.header(11, GameContent::defaultFolder()));
        engine.loadSceneNow(bootSceneIndex);
        host::InputModule& input = *host::InputModule::find(engine);
        for (int frame = 1; frame <= 900; ++frame) {
            if (frame == 30) input.pointerDown({540.0f, 710.0f});
            if (frame == 32) input.pointerUp({540.0f, 710.0f});
            if (frame == 300 || frame == 400) {
                recorder.noteVisibility(frame == 400);
                engine.social().reportVisibility(frame == 400);
            }
            engine.runFrame(frame % 3 == 0 ? 0.021f : 0.0145f);
            recorder.endFrame();
        }
        recorder.finish();
        stoodStill = engine.time().unscaledTime - engine.time().time;
        sessionLog = DataFolderScratch::read(session / "events.jsonl");
    }
    ASSERT_GT(stoodStill, 1.5);

    const Run replayed = replay(folder.path() / "replayed");

    EXPECT_THAT(replayed.lines, testing::StartsWith("match 1: level 1, layout 0 ("));
    EXPECT_THAT(replayed.lines, HasSubstr("), timeout, "));
    EXPECT_EQ(std::count(replayed.lines.begin(), replayed.lines.end(), '\n'), 1);
    EXPECT_EQ(replayed.eventLog, sessionLog);
    EXPECT_THAT(sessionLog, HasSubstr("Level_Start"));
}

// The tap on the end screen's button taken out of a recording (a run that no longer plays as recorded): the
// playback waits on the end screen for the next match's load, and is refused as a drift at the frame where it gave
// up, not as a run that went wrong.
TEST_F(ReplayRunTest, AReplayThatDriftsFromItsRecordingIsRefusedAtTheFrameWhereItWentWrong) {
    const std::filesystem::path content = folder.path() / "content";
    std::filesystem::copy(CROWD_CONTENT_DIR, content);
    nlohmann::json crowds = nlohmann::json::parse(DataFolderScratch::read(content / "crowds.json"));
    crowds["player"]["livePoints"] = 100;  // a lone crowd that loses soon
    DataFolderScratch::write(content / "crowds.json", crowds.dump(2));
    RunnerOptions options;
    options.store = ":memory:";
    options.matches = 2;
    options.level = 2;
    options.bot = BotStyle::Passive;
    options.content = content.string();
    options.record = file.string();
    run(options, folder.path() / "recorded");

    const host::Replay recorded = host::ReplayReader::read(file);
    std::vector<std::size_t> taps;  // the frames with events: the start, the end screen's button, the shop...
    for (std::size_t i = 0; i < recorded.frames.size(); ++i)
        if (!recorded.frames.events(i).empty()) taps.push_back(i);
    ASSERT_GE(taps.size(), 2u);
    const std::size_t endScreenTap = taps[1];
    ASSERT_LT(endScreenTap + 10 * 60, recorded.frames.size()) << "frames left to wait through";
    {
        host::ReplayWriter writer(file, recorded.header);
        for (std::size_t i = 0; i < recorded.frames.size(); ++i)
            writer.write({recorded.frames.seconds(i),
                          i == endScreenTap ? std::vector<host::ReplayEvent>{} : recorded.frames[i].events});
        writer.finish();
    }
    const std::string message = refusal(content.string());
    EXPECT_THAT(message, testing::StartsWith("replay '" + file.string() + "': at frame "));
    EXPECT_THAT(message, HasSubstr(" of the " + std::to_string(recorded.frames.size()) +
                                   ", the game scene did not load within 10 s of game time: it does not play back as "
                                   "it was recorded"));
}

TEST_F(ReplayRunTest, AReplayThatDoesNotFitTheRunIsRefusedWithOneMessage) {
    const std::filesystem::path content = folder.path() / "content";
    std::filesystem::copy(CROWD_CONTENT_DIR, content);
    recordShortRun(content.string());
    EXPECT_EQ(refusal(content.string()), "played");

    DataFolderScratch::write(content / "gems.json", DataFolderScratch::read(content / "gems.json") + " ");
    EXPECT_THAT(refusal(content.string()),
                HasSubstr("': was recorded with other level data than that in '" + content.string() + "' (digest "));

    recordShortRun();
    const uint64_t frames = host::ReplayReader::read(file).frames.size();
    changeSetting("matches", "1");
    EXPECT_THAT(refusal(), HasSubstr("': the run ended after "));
    EXPECT_THAT(refusal(), HasSubstr(" of the " + std::to_string(frames) + " recorded frames: it does not play back"));
    changeSetting("matches", "3");
    EXPECT_THAT(refusal(), HasSubstr("': the run goes on past the " + std::to_string(frames) + " recorded frames"));
    changeSetting("matches", "many");
    EXPECT_THAT(refusal(), HasSubstr("': the setting 'matches' (line 7) expects a whole number from 1 to "
                                     "2147483647, got 'many'"));
    changeSetting("program", "crowd_editor");
    EXPECT_THAT(refusal(), HasSubstr("': the setting 'program' (line 5) expects 'crowd_headless' or 'crowd_game', "
                                     "got 'crowd_editor'"));
}

}  // namespace
