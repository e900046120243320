#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "common/Fnv1a.h"
#include "host/replay/ReplayFrame.h"
#include "host/replay/ReplayHeader.h"

namespace host {

struct Replay;

// Writes a replay file (see ReplayFormat) as the session goes: the header at once, then one line per frame. The
// file is written as "<path>.partial" and handed to the operating system every 60 frames, with a check line, so a
// crash loses at most the last second or so of a window session; finish() ends it, syncs it to the disk and gives it
// its name. A file that is never finished stays behind as "<path>.partial".
class ReplayWriter {
public:
    static constexpr const char* partialSuffix = ".partial";

    // Creates the file (and its folder) and writes the header. Throws std::runtime_error naming the file when it
    // cannot be made or a setting cannot be written, or when the path or its partial file exists and is not a
    // regular file (a symbolic link, a folder, a device), which is never replaced.
    ReplayWriter(std::filesystem::path path, const ReplayHeader& header);
    ~ReplayWriter();
    ReplayWriter(const ReplayWriter&) = delete;
    ReplayWriter& operator=(const ReplayWriter&) = delete;

    // Appends a frame, and after it `stateAfter` (give it for every checked frame: ReplayFormat::isCheckedFrame). A
    // write that fails stops the writing; finish() reports it.
    void write(const ReplayFrame& frame, std::optional<uint64_t> stateAfter = std::nullopt);
    // Writes the end line, syncs the file and renames it to its path. Throws std::runtime_error naming the file when
    // anything could not be written.
    void finish();

    // Writes the whole of `replay` to `path`, as a recording of it would have.
    static void writeWhole(const std::filesystem::path& path, const Replay& replay);

    static std::filesystem::path partialPathOf(const std::filesystem::path& path);

private:
    struct CloseFile {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    void writeHeader(const ReplayHeader& header);
    // Appends `line` and its line break, and counts them into the checksum.
    void writeLine(const std::string& line);
    // A check or end line for everything written so far.
    void writeSeal(const char* word);
    void flush();
    void noteFailure(const std::string& what);
    [[noreturn]] void fail(const std::string& what) const;

    std::filesystem::path path_;
    std::filesystem::path partialPath_;
    std::unique_ptr<std::FILE, CloseFile> file_;
    Fnv1a hash_;
    uint64_t frames_ = 0;
    std::optional<std::string> failure_;  // the first write that failed
    bool finished_ = false;
};

}  // namespace host
