/*
 * Runs the headless program through the shell, as a user would, and checks its exit code, its
 * printed text and the files it leaves behind. runProgram gathers both output streams into one
 * string, which the tests compare whole where the text is fixed and search for fragments where it
 * is not. Runs that should match are compared without the summary line. Tests that need files make
 * them in a scratch folder, and several build one run on the files of the run before, so their
 * steps must stay in order.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/DataFolderScratch.h"
#include "host/ReadOnlyPath.h"
#include "host/replay/Replay.h"
#include "host/replay/ReplayReader.h"
#include "host/replay/ReplayWriter.h"
#include "host/store/Store.h"

namespace {

struct Finished {
    // Stays -1 when the pipe could not be opened or the command did not exit normally; no test
    // expects that value.
    int exitCode = -1;
    std::string output;  // standard output and standard error together
};

// Runs the headless program with `arguments` (already quoted for the shell).
Finished runProgram(const std::string& arguments) {
    // A pipe from popen carries standard output only, so standard error is joined to it here. The
    // shell splits the arguments, which is why the tests put paths in single quotes; a path
    // holding such a quote itself would break the command.
    const std::string command = std::string(CROWD_HEADLESS_PROGRAM) + " " + arguments + " 2>&1";
    Finished finished;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return finished;
    // Takes up to 255 characters a read; a longer line arrives in pieces, which the appending
    // joins again.
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) finished.output += buffer.data();
    // Waits for the command to end, so it comes after the output has been read to its end. Closing
    // earlier could cut off a program that is still printing. The exit code can be read from the
    // status only after a normal exit.
    const int status = pclose(pipe);
    finished.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return finished;
}

TEST(HeadlessProgramTest, ABadOptionIsNamedWithWhatItExpectsAndExitsWithCode2) {
    const Finished finished = runProgram("--matches 2 --seed many");

    EXPECT_EQ(finished.exitCode, 2);
    // Comparing the whole output also shows that no match was played before the option was
    // refused.
    EXPECT_EQ(finished.output, "crowd_headless: --seed expects a whole number from 0 to 4294967295, got 'many'\n");
}

TEST(HeadlessProgramTest, UnusableLevelDataIsReportedWithItsFileAndPlaceAndExitsWithCode1) {
    DataFolderScratch folder;
    const std::filesystem::path content = folder.path() / "content";
    std::filesystem::copy(CROWD_CONTENT_DIR, content);
    // Valid JSON with a value of the wrong kind, so the message has to name the place inside the
    // file and not a syntax error.
    DataFolderScratch::write(content / "crowds.json", "{\"formation\": 3}");

    const Finished finished =
        runProgram("--content '" + content.string() + "' --data-folder '" + folder.path().string() + "'");

    EXPECT_EQ(finished.exitCode, 1);
    EXPECT_NE(finished.output.find("crowds.json: at $.formation: expected "), std::string::npos) << finished.output;
    EXPECT_EQ(finished.output.find("match 1"), std::string::npos);
}

TEST(HeadlessProgramTest, PlaysAMatchWithTheEventLogOnTheStandardOutput) {
    const Finished finished =
        runProgram("--store :memory: --event-log - --bot passive --level 2 --max-match-seconds 2");

    EXPECT_EQ(finished.exitCode, 0);
    // The event log and the match lines share one stream here, so each is searched for by itself.
    // The time is matched by its first digits, the rest being left open.
    EXPECT_NE(finished.output.find("{\"t\":0.0833"), std::string::npos) << finished.output;
    EXPECT_NE(finished.output.find("\"name\":\"Level_Start\",\"Level_No_\":\"2\"}\n"), std::string::npos);
    EXPECT_NE(finished.output.find("match 1: level 2, layout 1 ("), std::string::npos);
}

// The output without the summary line, whose wall time differs from run to run.
std::string withoutSummary(const std::string& output) { return output.substr(0, output.find("crowd_headless: ")); }

// All steps work on the one recording, which the foreign-file step overwrites, so the steps that
// replay it or copy it must come first.
TEST(HeadlessProgramTest, PlaysARecordedRunBackAndRefusesAReplayFileThatIsNoneWithExitCode3) {
    DataFolderScratch folder;
    const std::string file = (folder.path() / "run.replay").string();
    const Finished recorded =
        runProgram("--store :memory: --event-log - --bot passive --max-match-seconds 2 --record '" + file + "'");
    // Neither the bot style nor the time bound is given again: the equal output below shows that a
    // replay does without them.
    const Finished replayed = runProgram("--event-log - --replay '" + file + "'");

    EXPECT_EQ(recorded.exitCode, 0);
    EXPECT_EQ(replayed.exitCode, 0);
    EXPECT_NE(replayed.output.find("match 1: level 1, layout 0 ("), std::string::npos) << replayed.output;
    EXPECT_EQ(withoutSummary(replayed.output), withoutSummary(recorded.output));

    host::Replay drifted = host::ReplayReader::read(file);
    // Calling front() on an empty list would be undefined, so the test stops here if the recording
    // holds no state.
    ASSERT_FALSE(drifted.states.empty());
    drifted.states.front().digest ^= 1;  // as if the game had played otherwise by frame 60
    // Written by the real writer, so that the copy is a well-formed replay and is refused for the
    // changed state alone.
    host::ReplayWriter::writeWhole(file + ".drifted", drifted);
    // With the event log sent to /dev/null, the message is the whole output: the run stops at the
    // drift, before it prints a match line.
    const Finished drifting = runProgram("--event-log /dev/null --replay '" + file + ".drifted'");
    EXPECT_EQ(drifting.exitCode, 3);
    EXPECT_EQ(drifting.output, "crowd_headless: replay '" + file + ".drifted': at frame 60 of the " +
                                   std::to_string(drifted.frames.size()) +
                                   ", the game's state is not the recorded one: it does not play back as it was "
                                   "recorded (by another version of the game?)\n");

    // The replay itself is still good here, so the failure counts as one of level data, with code
    // 1, and not as one of the replay, with code 3.
    const std::string missing = (folder.path() / "no-content").string();
    const Finished withoutContent = runProgram("--event-log - --replay '" + file + "' --content '" + missing + "'");
    EXPECT_EQ(withoutContent.exitCode, 1);
    EXPECT_EQ(withoutContent.output, missing +
                                         ": at $: expected a level data folder, found one that cannot be read "
                                         "(No such file or directory)\n");

    DataFolderScratch::write(file, "\x89PNG\r\n\x1a\n");
    const Finished foreign = runProgram("--replay '" + file + "'");
    EXPECT_EQ(foreign.exitCode, 3);
    EXPECT_EQ(foreign.output, "crowd_headless: replay '" + file +
                                  "': is not a replay file: it looks like a PNG image (a replay file starts with the "
                                  "line 'crowd-replay 4')\n");

    // The output holds the refusal and nothing else, so the target is checked before a match is
    // played.
    const Finished ontoADevice = runProgram("--store :memory: --event-log /dev/null --record /dev/null");
    EXPECT_EQ(ontoADevice.exitCode, 1);
    EXPECT_EQ(ontoADevice.output,
              "crowd_headless: replay '/dev/null' exists and is a device, which a recording never replaces\n");
}

// Places the store or the event log cannot be kept: each is said once on the standard error, with the file, and the
// match is played all the same; a log that cannot be written makes the exit code 1, a store that keeps nothing does
// not (the run plays on without saving, as the game does). A file named with --store that is not a store is left
// as it was, as is the store of another program running on the same data folder.
TEST(HeadlessProgramTest, StoreAndEventLogProblemsAreSaidOnceAndTheMatchIsPlayed) {
    DataFolderScratch folder;
    const std::filesystem::path notes = folder.path() / "notes.txt";
    DataFolderScratch::write(notes, "my own notes\n");
    const std::filesystem::path readOnlyFolder = folder.path() / "read-only";
    std::filesystem::create_directories(readOnlyFolder);
    { host::Store(folder.file("read-only/store.sqlite")).setInt("Level", 3); }
    // Comes after the block above has written and closed its store, which could not be created
    // once the folder is read-only.
    const ReadOnlyPath readOnly(readOnlyFolder);
    const std::filesystem::path busyFolder = folder.path() / "busy";
    struct Case {
        const char* description;
        std::string arguments;
        // The fragment that must appear in the output exactly once.
        std::string said;
        int exitCode;
    };
    std::vector<Case> cases = {
        {"--store names a file that is not a store", "--store '" + notes.string() + "'",
         "Store file '" + notes.string() +
             "' is not a SQLite database; it is left untouched; started an empty "
             "store in memory",
         0},
        {"--event-log names a folder", "--store :memory: --event-log '" + folder.path().string() + "'",
         "Event log '" + folder.path().string() + "' cannot be opened (Is a directory)", 1},
        {"--event-log names a full device", "--store :memory: --event-log /dev/full",
         "Event log '/dev/full' cannot be written (No space left on device)", 1},
        {"another program runs on the data folder", "--data-folder '" + busyFolder.string() + "'",
         "Store file '" + (busyFolder / "store.sqlite").string() + "' is in use by another program", 0},
    };
    // Where the folder could not be made read-only the program could write to its store and would
    // have nothing to report, so the case is left out.
    if (readOnly.applied())
        cases.push_back({"a read-only data folder", "--data-folder '" + readOnlyFolder.string() + "' --event-log -",
                         "Store file '" + (readOnlyFolder / "store.sqlite").string() + "' cannot be written", 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        std::filesystem::create_directories(busyFolder);
        // Lives until the end of the loop body, so the store is held open for the whole run below.
        // Only the busy-folder case runs into it.
        host::Store otherProgram((busyFolder / "store.sqlite").string());
        otherProgram.setInt("Level", 4);
        const Finished finished = runProgram(c.arguments + " --bot passive --max-match-seconds 1");
        EXPECT_EQ(finished.exitCode, c.exitCode) << finished.output;
        const std::size_t said = finished.output.find(c.said);
        EXPECT_NE(said, std::string::npos) << finished.output;
        // Searches from one character past the first find. If the text was missing altogether,
        // npos + 1 wraps to 0 and this check passes, leaving the failure to the one above.
        EXPECT_EQ(finished.output.find(c.said, said + 1), std::string::npos) << "said more than once";
        EXPECT_NE(finished.output.find("match 1: level "), std::string::npos) << finished.output;
        EXPECT_EQ(otherProgram.getInt("Level", 0), 4);
    }
    EXPECT_EQ(DataFolderScratch::read(notes), "my own notes\n");
    // The three entries are the notes, the read-only folder and the busy folder; a store moved
    // aside next to the notes would make a fourth.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 3) << "nothing moved aside";
    EXPECT_EQ(host::Store(folder.file("busy/store.sqlite")).getInt("Level", 0), 4);
}

// Every line of `output` that starts with `start`.
std::string linesStarting(const std::string& output, const std::string& start) {
    std::string kept;
    for (std::size_t at = 0; at < output.size();) {
        // When no line break is left, find gives npos and min turns it into the end of the text,
        // so a last line without a break is kept too. For "ab\ncd" the second line starts at 3 and
        // ends at 5.
        const std::size_t end = std::min(output.find('\n', at), output.size());
        // The extra character takes the line break along; substr stops at the end of the text by
        // itself. A line shorter than `start` cannot match, as long as `start` holds no line
        // break.
        if (output.compare(at, start.size(), start) == 0) kept += output.substr(at, end - at + 1);
        at = end + 1;
    }
    return kept;
}

TEST(HeadlessProgramTest, TheTableOfAReplayedRunHoldsTheRecordedMatches) {
    DataFolderScratch folder;
    const std::string file = (folder.path() / "run.replay").string();
    const std::string table = (folder.path() / "run.csv").string();
    ASSERT_EQ(
        runProgram("--store :memory: --event-log /dev/null --bot passive --max-match-seconds 2 --record '" + file + "'")
            .exitCode,
        0);

    const Finished replayed = runProgram("--event-log /dev/null --replay '" + file + "' --csv '" + table + "'");

    EXPECT_EQ(replayed.exitCode, 0) << replayed.output;
    // Drops the header row. The row itself counts the single run as player 1, match 1.
    EXPECT_EQ(DataFolderScratch::read(table).substr(DataFolderScratch::read(table).find('\n') + 1),
              "1,1,game,1,0,Grand Meadow,timeout,1.50,100,0,0,0,0,0,,\n");
}

TEST(HeadlessProgramTest, ASweepPrintsTheSameLinesAndRowsWhateverTheWorkersAndEachPlayerPlaysItsOwnSeed) {
    DataFolderScratch folder;
    const std::string sweep =
        "--players 3 --matches 2 --seed 7 --max-match-seconds 15 --data-folder '" + folder.path().string() + "'";
    const std::string oneWorkerTable = (folder.path() / "one.csv").string();
    const std::string threeWorkersTable = (folder.path() / "three.csv").string();
    const Finished oneWorker = runProgram(sweep + " --jobs 1 --csv '" + oneWorkerTable + "'");
    const Finished threeWorkers = runProgram(sweep + " --jobs 3 --csv '" + threeWorkersTable + "'");
    // The sweep starts from seed 7, so its second player should play as a lone run with seed 8
    // does. The store in memory gives this run the same empty start.
    const Finished secondPlayerAlone =
        runProgram("--matches 2 --seed 8 --max-match-seconds 15 --store :memory: --event-log /dev/null");

    ASSERT_EQ(oneWorker.exitCode, 0) << oneWorker.output;
    ASSERT_EQ(threeWorkers.exitCode, 0) << threeWorkers.output;
    EXPECT_EQ(withoutSummary(oneWorker.output), withoutSummary(threeWorkers.output));
    // Nothing but player lines may stand before the summary, so no event or problem text has
    // slipped in.
    EXPECT_EQ(linesStarting(oneWorker.output, "player "), withoutSummary(oneWorker.output));
    std::string secondPlayer = linesStarting(secondPlayerAlone.output, "match ");
    // Puts the sweep's prefix before each line of the lone run. The prefix holds no line break, so
    // the search from `at` finds the end of the same line; after the last break `at` equals the
    // size and the loop ends.
    for (std::size_t at = 0; at < secondPlayer.size(); at = secondPlayer.find('\n', at) + 1)
        secondPlayer.insert(at, "player 2, ");
    EXPECT_EQ(linesStarting(oneWorker.output, "player 2, "), secondPlayer);
    // Cuts the 8 characters of "player 1" and "player 2", so that the difference has to lie in the
    // matches and not in the number.
    EXPECT_NE(linesStarting(oneWorker.output, "player 1, ").substr(8), secondPlayer.substr(8));
    EXPECT_NE(oneWorker.output.find("crowd_headless: 3 players on 1 worker process\n"), std::string::npos);

    const std::string table = DataFolderScratch::read(oneWorkerTable);
    // Three workers may finish in any order, yet the rows must come out in the same one.
    EXPECT_EQ(table, DataFolderScratch::read(threeWorkersTable));
    // Collects every header line in the table and compares them with the first line, so a header
    // repeated for a later player would fail.
    EXPECT_EQ(linesStarting(table, "player,match,mode,level,"), table.substr(0, table.find('\n') + 1));
    // A purchase shows in the upgrade levels and the gems held.
    EXPECT_EQ(linesStarting(table, "1,2,"), "1,2,game,1,0,Grand Meadow,timeout,14.00,200,50,100,1,0,0,,\n") << table;
    // Nothing of the sweep is kept in the data folder.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "store.sqlite"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "events.jsonl"));
}

TEST(HeadlessProgramTest, ASweepStartsEveryPlayerFromTheGivenStoreAndLeavesItAsItWas) {
    DataFolderScratch folder;
    const std::string store = (folder.path() / "start.sqlite").string();
    // A plain run creates the store file it is given when there is none, and saves the level it
    // was started at.
    ASSERT_EQ(runProgram("--bot passive --level 4 --max-match-seconds 1 --event-log /dev/null --store '" + store + "'")
                  .exitCode,
              0);
    // Opening a store probes that it can be written; what counts is that no value changes.
    const auto storedValues = [&store] { return host::Store(store).entries(); };
    const auto before = storedValues();

    // No level is given, so the level 4 expected below can only come from the store.
    const Finished swept = runProgram("--players 2 --bot passive --max-match-seconds 1 --store '" + store + "'");

    EXPECT_EQ(swept.exitCode, 0) << swept.output;
    EXPECT_NE(swept.output.find("player 1, match 1: level 4,"), std::string::npos) << swept.output;
    EXPECT_NE(swept.output.find("player 2, match 1: level 4,"), std::string::npos);
    EXPECT_EQ(storedValues(), before);

    // Unlike a plain run, a sweep needs its store to exist, since it is only a place to start
    // from.
    const Finished missing = runProgram("--players 2 --store '" + (folder.path() / "none.sqlite").string() + "'");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.output.find("none.sqlite: no such store file to start from"), std::string::npos);
}

TEST(HeadlessProgramTest, ASweepWhosePlayersCannotPlayNamesTheFirstAndExitsWithCode1) {
    DataFolderScratch folder;
    const std::filesystem::path content = folder.path() / "content";
    std::filesystem::copy(CROWD_CONTENT_DIR, content);
    DataFolderScratch::write(content / "crowds.json", "{\"formation\": 3}");

    // All four players meet the same broken file on two workers, so whichever worker fails first,
    // the message must still name player 1.
    const Finished finished = runProgram("--players 4 --jobs 2 --content '" + content.string() + "'");

    EXPECT_EQ(finished.exitCode, 1);
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // output begins.
    EXPECT_EQ(finished.output.rfind("crowd_headless: player 1: ", 0), 0u) << finished.output;
    EXPECT_NE(finished.output.find("crowds.json: at $.formation: expected "), std::string::npos);
}

}  // namespace
