/*
 * Checks the replay file format by writing replays to a scratch folder and reading them back or
 * inspecting the error text. One sample recording feeds the round trip, the unfinished recording
 * and the table of damaged files; the damaged files are made by editing its text, so its exact
 * lines, numbers and order are part of what the expected messages rely on. An edit that should get
 * past the checksums goes through the resealing helper, and one that should be stopped earlier is
 * used as it is. The remaining tests cover paths the writer must refuse and files the reader must
 * reject for their size or absence.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "DataFolderScratch.h"
#include "common/Fnv1a.h"
#include "common/StoredKeys.h"
#include "host/replay/ReplayError.h"
#include "host/replay/ReplayFormat.h"
#include "host/replay/ReplayReader.h"
#include "host/replay/ReplayWriter.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

// A recording of 65 frames (one state and check line, then the end line) with every kind of event, awkward numbers
// and a store key that needs escaping.
host::Replay sampleReplay() {
    // The values chosen here are searched for as text by the damage table below, so changing a
    // seed, setting, key or event means changing the matching edits and expected messages too.
    host::Replay replay;
    replay.header.contentDigest = 0x0123456789abcdefULL;
    // This is the largest 32-bit value; the bad seed case raises it by one to 4294967296, the
    // first number out of range.
    replay.header.seed = 4294967295u;
    replay.header.screenWidth = 720;
    replay.header.screenHeight = 1280;
    replay.header.settings = {{"program", "crowd_headless"}, {"max-match-seconds", "0.1"}};
    // The store holds both ends of the 32-bit range. The minimum is written as a subtraction
    // because 2147483648 does not fit an int literal. The odd key mixes a space, a percent sign, a
    // line break and a two-byte UTF-8 character, which would break a line format split at spaces
    // and newlines if stored raw.
    replay.header.store = {
        {storedKeys::level, 3}, {storedKeys::yearPoints, -2147483647 - 1}, {"odd key%\n\xc3\xa9", 2147483647}};
    // With 65 frames the state and check lines fall after frame 60 and five more frames follow
    // before the end line. The vector counts from 0 and the file from 1, so frames[2] is the line
    // "f 3" and frames[64] is "f 65".
    std::vector<host::ReplayFrame> frames(65, {1.0f / 60.0f, {}});
    frames[0].seconds = 0.0f;
    // A tiny time, like the -0.1, 1/3 and near-maximum coordinates below, comes back equal only if
    // the text form keeps every bit of the float.
    frames[1].seconds = 1e-7f;
    frames[2].events = {host::VisibilityChange{false}, host::VisibilityChange{true}, host::ScreenResize{1080, 1920}};
    frames[3].events = {host::InputEvent{host::InputEvent::Type::PointerDown, {540.0f, 710.25f}, {}},
                        host::InputEvent{host::InputEvent::Type::PointerMove, {-0.1f, 3.4e38f}, {}},
                        host::InputEvent{host::InputEvent::Type::PointerUp, {1.0f / 3.0f, 0.0f}, {}}};
    frames[64].events = {host::InputEvent{host::InputEvent::Type::KeyDown, {}, host::Key::Space},
                         host::InputEvent{host::InputEvent::Type::KeyUp, {}, host::Key::Down}};
    for (const host::ReplayFrame& frame : frames) replay.frames.push_back(frame);
    // The digest belongs to the state after 60 frames, so its line has to stand between frame 60
    // and frame 61.
    replay.states = {{60, 0xfedcba9876543210ULL}};
    return replay;
}

void writeFile(const std::filesystem::path& path, const host::Replay& replay) {
    host::ReplayWriter::writeWhole(path, replay);
}

// Gives every check and end line the frame count and checksum of what comes before it, as the writer does: a file
// edited this way is well-formed again, so that the reader's later checks can be reached.
std::string resealed(const std::string& text) {
    std::string sealed;
    Fnv1a hash;
    int frames = 0;
    for (std::size_t start = 0; start < text.size();) {
        // The text must end in a newline. Without one, find gives npos, adding 1 wraps to 0, and
        // start would go back to the beginning and never reach the end.
        const std::size_t end = text.find('\n', start) + 1;
        std::string line = text.substr(start, end - start);
        start = end;
        frames += line.starts_with("f ");
        const std::string word = line.substr(0, line.find(' '));
        // The hash at this point covers the lines before this one and not the line itself, which
        // is why it can be written into it.
        if (word == "check" || word == "end")
            line = word + " " + std::to_string(frames) + " " + host::ReplayFormat::hex(hash.value()) + "\n";
        // The rewritten line is hashed, not the one read, and the hash is never reset: the end
        // line's checksum therefore also covers the new check line.
        hash.add(line);
        sealed += line;
    }
    return sealed;
}

// Changes the first occurrence only. Callers anchor the search with a newline or a trailing space,
// so that "\nf 3 " cannot match "f 33". If the text is not found the test fails but carries on
// with the text unchanged, which keeps a stale edit from passing unnoticed.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

class ReplayFileTest : public ::testing::Test {
protected:
    // Returns the reader's complaint about these bytes, or "accepted" when it has none, so that a
    // wrongly accepted file shows up in the failed comparison. Another type of exception is not
    // caught here and fails the test.
    std::string messageFor(const std::string& bytes) const {
        DataFolderScratch::write(damaged, bytes);
        try {
            host::ReplayReader::read(damaged);
        } catch (const host::ReplayError& error) {
            return error.what();
        }
        return "accepted";
    }

    // Must stay declared before the two paths: members are initialised in order of declaration,
    // and both paths are built from it.
    DataFolderScratch folder;
    std::filesystem::path good = folder.path() / "run.replay";
    std::filesystem::path damaged = folder.path() / "damaged.replay";
};

TEST_F(ReplayFileTest, WhatIsWrittenIsReadBackExactly) {
    const host::Replay replay = sampleReplay();
    writeFile(good, replay);

    EXPECT_EQ(host::ReplayReader::read(good), replay);
    EXPECT_FALSE(std::filesystem::exists(host::ReplayWriter::partialPathOf(good)));

    // Written over the sample at the same path, this also shows that an existing regular file is
    // replaced and that nothing of the longer recording remains.
    const host::Replay empty;  // no frames, no settings, no store
    writeFile(good, empty);
    EXPECT_EQ(host::ReplayReader::read(good), empty);
}

// Until it is finished the file is "<name>.partial", handed on at every check line: what a crash leaves behind
// holds every frame up to the last check and is told apart from a finished file.
TEST_F(ReplayFileTest, AnUnfinishedRecordingIsLeftAsAPartialFileThatIsCutShort) {
    const host::Replay replay = sampleReplay();
    {
        // The writer is destroyed at the end of this block without having been finished, which
        // stands for a session that stopped halfway.
        host::ReplayWriter writer(good, replay.header);
        for (const host::ReplayFrame& frame : replay.frames) writer.write(frame);
        EXPECT_FALSE(std::filesystem::exists(good));
    }
    const std::filesystem::path partial = host::ReplayWriter::partialPathOf(good);
    const std::string kept = DataFolderScratch::read(partial);
    EXPECT_THAT(kept, HasSubstr("\nf 60 "));
    EXPECT_THAT(kept, HasSubstr("\ncheck 60 "));
    EXPECT_THAT(messageFor(kept), HasSubstr("without its end line: it was cut short"));
}

TEST_F(ReplayFileTest, AFileThatCannotBeMadeIsNamedInTheMessage) {
    // A regular file in the place of a parent folder makes creation fail for the superuser too,
    // which permission bits would not do.
    DataFolderScratch::write(folder.path() / "taken", "a file where the folder should be");
    try {
        host::ReplayWriter writer(folder.path() / "taken" / "run.replay", {});
        ADD_FAILURE() << "made";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("taken/run.replay.partial' cannot be created ("));
    }
}

// A path (or its partial file) that exists and is not a regular file is refused before anything is written, and
// is left as it was: a recording never turns a device, a link or a folder into a file of its own.
TEST_F(ReplayFileTest, APathThatIsNotARegularFileIsRefusedAndLeftAsItWas) {
    const std::filesystem::path victim = folder.path() / "victim.txt";
    DataFolderScratch::write(victim, "keep me");
    std::filesystem::create_symlink(victim, folder.path() / "link.replay");
    std::filesystem::create_symlink(victim, folder.path() / "partial-link.replay.partial");
    std::filesystem::create_directory(folder.path() / "folder.replay");
    // The path asked for and the path named in the message are kept apart because they differ when
    // the partial file is the obstacle: asking for partial-link.replay is refused over
    // partial-link.replay.partial.
    struct Case {
        std::filesystem::path path;
        std::filesystem::path refused;
        const char* kind;
    };
    const std::vector<Case> cases = {
        {"/dev/null", "/dev/null", "a device"},
        {folder.path() / "link.replay", folder.path() / "link.replay", "a symbolic link"},
        {folder.path() / "partial-link.replay", folder.path() / "partial-link.replay.partial", "a symbolic link"},
        {folder.path() / "folder.replay", folder.path() / "folder.replay", "a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        try {
            host::ReplayWriter writer(c.path, {});
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), "replay '" + c.refused.string() + "' exists and is " + c.kind +
                                                     ", which a recording never replaces");
        }
    }
    // Writing through either link would have changed the victim's text, and renaming a finished
    // file over a link or device would have changed its type, so both content and type are
    // checked.
    EXPECT_EQ(DataFolderScratch::read(victim), "keep me");
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "link.replay"));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "folder.replay"));
    // The refusal has to come before the partial file is created, or a stray one would be left
    // beside the link.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "link.replay.partial"));
}

TEST_F(ReplayFileTest, ADamagedOrForeignFileGetsOneMessageThatSaysWhatIsWrongAndWhere) {
    writeFile(good, sampleReplay());
    const std::string file = DataFolderScratch::read(good);
    // The search includes the newline to match a line start; adding 1 steps past it to the "f".
    const std::size_t frame20 = file.find("\nf 20 ") + 1;
    std::string flipped = file;
    // Five characters on, past "f 20 ", is the first character of the frame's time. Frame 20 lies
    // before the check after frame 60, so the damage is reported at that check line.
    flipped[frame20 + 5] ^= 0x01;
    // Line numbers count from 1 and bytes from 0. The check line is 72: 10 header lines, 60 frames
    // and the state line come before it; five frames later the end line is 78. Edits to the end
    // line's count are not resealed, since resealing would restore the right count and the line's
    // checksum does not cover the line itself. The doubled frame 64 adds 7 bytes, hence the + 7.
    const struct {
        const char* what;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"empty", "", "is empty: not a replay file"},
        {"a PNG image", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR",
         "is not a replay file: it looks like a PNG image (a replay "
         "file starts with the line 'crowd-replay 4')"},
        {"JSON", "  {\"layouts\": []}\n", "is not a replay file: it looks like JSON text"},
        {"another text", "hello\n", "is not a replay file: it looks like text of another kind"},
        {"the version before, whose inputs play another game", replaced(file, "crowd-replay 4", "crowd-replay 3"),
         "is a replay of format version '3'; this program reads version 4"},
        {"a later version", replaced(file, "crowd-replay 4", "crowd-replay 5"),
         "is a replay of format version '5'; this program reads version 4"},
        {"CR LF line ends", replaced(file, "crowd-replay 4\n", "crowd-replay 4\r\n"), "its lines end in CR LF"},
        {"cut in the middle", file.substr(0, file.size() / 2), "without its end line: it was cut short"},
        {"cut before the end line", file.substr(0, file.rfind("end ")), "without its end line: it was cut short"},
        {"a flipped byte", flipped,
         "line 72 (byte " + std::to_string(file.find("\ncheck ") + 1) +
             "): the checksum does not match lines 1 to 72: the file is damaged there"},
        {"a frame line too many", replaced(file, "\nf 64 ", "\nf 64 0\nf 64 "),
         "line 79 (byte " + std::to_string(file.rfind("end ") + 7) + "): the checksum does not match lines 73 to 79"},
        {"a frame count that does not fit", replaced(file, "\nend 65 ", "\nend 64 "),
         "line 78 (byte " + std::to_string(file.rfind("end ")) +
             "): the end line counts 64 frames, but there are 65 "
             "before it"},
        {"a huge frame count", replaced(file, "\nend 65 ", "\nend 18446744073709551615 "),
         "the end line counts 18446744073709551615 frames, but there are 65 before it"},
        {"a frame count past any number", replaced(file, "\nend 65 ", "\nend 99999999999999999999999 "),
         "line 78 (byte " + std::to_string(file.rfind("end ")) + "): expected 'end <frames> <16 hex digits>'"},
        {"more after the end", file + "f 66 0\n",
         "line 79 (byte " + std::to_string(file.size()) + "): there is more after the end line"},
        {"a bad seed", resealed(replaced(file, "seed 4294967295", "seed 4294967296")),
         "line 3 (byte 40): expected 'seed <whole number from 0 to 4294967295>', got 'seed 4294967296'"},
        {"a frame out of order", resealed(replaced(file, "\nf 3 ", "\nf 33 ")), "expected frame 3, got '33'"},
        {"a huge frame number", resealed(replaced(file, "\nf 3 ", "\nf 18446744073709551616 ")),
         "expected frame 3, got '18446744073709551616'"},
        {"an unknown event", resealed(replaced(file, " shown ", " blinked ")),
         "frame 3 has an event that cannot be read: 'blinked'"},
        {"an unknown key", resealed(replaced(file, "key-up:Down", "key-up:Meta")),
         "frame 65 has an event that cannot be read: 'key-up:Meta'"},
        {"a frame time that is no number", resealed(replaced(file, "\nf 1 0", "\nf 1 nan")),
         "the frame time 'nan' is not a number of seconds"},
        {"a setting given twice", resealed(replaced(file, "setting max-match-seconds", "setting program")),
         "the setting 'program' is given twice"},
        {"a state line after the wrong frame", resealed(replaced(file, "\nstate 60 ", "\nstate 59 ")),
         "line 71 (byte " + std::to_string(file.find("\nstate ") + 1) +
             "): a state line for frame 59 cannot follow frame 60"},
        {"two state lines after one frame",
         resealed(replaced(file, "\nstate 60 fedcba9876543210\n",
                           "\nstate 60 fedcba9876543210\nstate 60 0000000000000000\n")),
         "a state line for frame 60 cannot follow frame 60"},
        {"a state line without its digest", resealed(replaced(file, "\nstate 60 fedcba9876543210", "\nstate 60")),
         "expected 'state <frames> <16 hex digits>', got 'state 60'"},
        {"a damaged escape", resealed(replaced(file, "%25", "%2")),
         "expected 'store <key> <whole number of 32 bits>', got 'store odd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the same damaged file, so the expected prefix is the same
        // throughout.
        const std::string message = messageFor(c.bytes);
        EXPECT_THAT(message, StartsWith("replay '" + damaged.string() + "': "));
        EXPECT_THAT(message, HasSubstr(c.message));
    }
}

TEST_F(ReplayFileTest, AFileTooLargeForAReplayIsRefusedBeforeItIsRead) {
    DataFolderScratch::write(damaged, "crowd-replay 4\n");
    // The limit is 128 * 1024 * 1024 = 134217728 bytes, so this is the smallest size that must be
    // refused.
    std::filesystem::resize_file(damaged, host::ReplayReader::maximumFileBytes + 1);  // sparse: no disk used
    // Calls the reader directly because messageFor would first write the file anew and lose the
    // size just set.
    try {
        host::ReplayReader::read(damaged);
        ADD_FAILURE() << "accepted";
    } catch (const host::ReplayError& error) {
        EXPECT_THAT(error.what(), HasSubstr("is 134217729 bytes, more than the 128 MiB a replay file may have"));
    }
    // Rewriting the file with no bytes brings it back under the limit, and the complaint changes
    // to the one for an empty file.
    EXPECT_THAT(messageFor(std::string()), HasSubstr("is empty"));
    std::filesystem::remove(damaged);
    try {
        host::ReplayReader::read(damaged);
        ADD_FAILURE() << "accepted";
    } catch (const host::ReplayError& error) {
        EXPECT_THAT(error.what(), HasSubstr("damaged.replay': cannot be read (No such file or directory)"));
    }
}

}  // namespace
