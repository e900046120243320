/*
 * Writes a recording line by line to a partial file and gives it the target's name only once
 * finish() has sealed, synced and closed it; until then, whatever the target path held stays.
 * Lines go through writeLine(), which also feeds the running hash that check and end lines carry.
 * The first write failure is kept in failure_ and silences the writes after it: write() does not
 * report it, finish() throws it.
 */
#include "host/replay/ReplayWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "host/replay/Replay.h"
#include "host/replay/ReplayFormat.h"

namespace host {

namespace {

std::string systemError() { return std::strerror(errno); }

// What `path` is when it exists and is not a regular file, which the writer must never replace; empty otherwise.
std::string otherKindAt(const std::filesystem::path& path) {
    std::error_code ignored;
    switch (std::filesystem::symlink_status(path, ignored).type()) {
        case std::filesystem::file_type::not_found:
        case std::filesystem::file_type::regular: return "";
        case std::filesystem::file_type::symlink: return "a symbolic link";
        case std::filesystem::file_type::directory: return "a folder";
        case std::filesystem::file_type::character:
        case std::filesystem::file_type::block: return "a device";
        default: return "not a regular file";
    }
}

// Opens `path` for writing from its start, never through a symbolic link.
std::FILE* openForWriting(const std::filesystem::path& path) {
    // O_TRUNC empties a partial file that an unfinished recording left behind.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) return nullptr;
    std::FILE* file = ::fdopen(descriptor, "wb");
    // fdopen() takes over the descriptor only when it succeeds, so after a failure it has to be
    // closed here.
    if (!file) ::close(descriptor);
    return file;
}

// Makes a rename into `folder` survive a power cut; where folders cannot be synced this does nothing.
void syncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

ReplayWriter::ReplayWriter(std::filesystem::path path, const ReplayHeader& header)
    : path_(std::move(path)), partialPath_(partialPathOf(path_)) {
    // Both paths are checked before anything is created, so a refusal leaves the disk as it was.
    for (const std::filesystem::path& taken : {path_, partialPath_})
        if (const std::string kind = otherKindAt(taken); !kind.empty())
            throw std::runtime_error("replay '" + taken.string() + "' exists and is " + kind +
                                     ", which a recording never replaces");
    std::error_code ignored;  // a folder that cannot be made shows up as the open failure below
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ignored);
    file_.reset(openForWriting(partialPath_));
    if (!file_) fail("cannot be created (" + systemError() + ")");
    writeHeader(header);
    flush();
    if (failure_) fail(*failure_);
}

ReplayWriter::~ReplayWriter() = default;

void ReplayWriter::writeWhole(const std::filesystem::path& path, const Replay& replay) {
    ReplayWriter writer(path, replay.header);
    auto state = replay.states.begin();
    for (const ReplayFrame& frame : replay.frames) {
        // frames_ counts the frames already written, so the one about to be written is frames_ +
        // 1. The states are walked once alongside the frames, which needs them in rising order.
        const bool stated = state != replay.states.end() && state->frames == writer.frames_ + 1;
        writer.write(frame, stated ? std::optional((state++)->digest) : std::nullopt);
    }
    writer.finish();
}

std::filesystem::path ReplayWriter::partialPathOf(const std::filesystem::path& path) {
    return path.string() + partialSuffix;
}

void ReplayWriter::writeHeader(const ReplayHeader& header) {
    writeLine(std::string(ReplayFormat::magicLine));
    writeLine("content " + ReplayFormat::hex(header.contentDigest));
    writeLine("seed " + std::to_string(header.seed));
    writeLine("screen " + std::to_string(header.screenWidth) + " " + std::to_string(header.screenHeight));
    for (const ReplayHeader::Setting& setting : header.settings) {
        // The reader refuses a setting that fails these tests, so it is better to stop here than
        // to end up with a file that cannot be read back.
        if (!ReplayFormat::isSettingName(setting.name) || !ReplayFormat::isSettingValue(setting.value))
            fail("cannot hold the setting '" + setting.name + "' = '" + setting.value + "'");
        writeLine("setting " + setting.name + " " + setting.value);
    }
    for (const ReplayHeader::StoreEntry& entry : header.store)
        writeLine("store " + ReplayFormat::escape(entry.key) + " " + std::to_string(entry.value));
    writeLine("frames");
}

void ReplayWriter::write(const ReplayFrame& frame, std::optional<uint64_t> stateAfter) {
    std::string line = "f " + std::to_string(frames_ + 1) + " " + ReplayFormat::number(frame.seconds);
    for (const ReplayEvent& event : frame.events) line += " " + ReplayFormat::token(event);
    writeLine(line);
    ++frames_;
    // The state line comes right after its frame, as the reader demands, and before the check
    // line, whose checksum then covers it. The flush after a check hands everything up to there to
    // the system, so it is kept if the program dies.
    if (stateAfter) writeLine("state " + std::to_string(frames_) + " " + ReplayFormat::hex(*stateAfter));
    if (!ReplayFormat::isCheckedFrame(frames_)) return;
    writeSeal("check");
    flush();
}

void ReplayWriter::finish() {
    // A second call after success does nothing. After a failed close or rename file_ is empty, and
    // a further call throws the same failure again.
    if (finished_) return;
    if (!file_) fail(failure_.value_or("is closed"));
    writeSeal("end");
    flush();
    // Synced before the rename: otherwise a power cut could leave the final name on a file whose
    // bytes never reached the disk.
    if (!failure_ && ::fsync(::fileno(file_.get())) != 0)
        noteFailure("cannot be synced to the disk (" + systemError() + ")");
    if (failure_) fail(*failure_);
    // Released first because fclose() ends the stream even when it fails, and file_ must not close
    // it a second time.
    if (std::fclose(file_.release()) != 0) noteFailure("cannot be closed (" + systemError() + ")");
    std::error_code error;
    if (!failure_) std::filesystem::rename(partialPath_, path_, error);
    if (error) noteFailure("cannot be renamed to '" + path_.string() + "' (" + error.message() + ")");
    if (failure_) fail(*failure_);
    syncFolder(path_.parent_path());
    finished_ = true;
}

void ReplayWriter::writeLine(const std::string& line) {
    if (failure_ || !file_) return;
    const std::string bytes = line + '\n';
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) {
        noteFailure("cannot be written (" + systemError() + ")");
        return;
    }
    // The line break is hashed too, just as the reader's IntegrityCheck adds "\n" after each line.
    hash_.add(bytes);
}

void ReplayWriter::writeSeal(const char* word) {
    // The hash value is taken before writeLine() adds this line, so a seal covers what stands
    // before it, not itself.
    writeLine(std::string(word) + " " + std::to_string(frames_) + " " + ReplayFormat::hex(hash_.value()));
}

void ReplayWriter::flush() {
    if (!failure_ && file_ && std::fflush(file_.get()) != 0) noteFailure("cannot be written (" + systemError() + ")");
}

void ReplayWriter::noteFailure(const std::string& what) {
    // Keeps the first failure, since later ones may only follow from it.
    if (!failure_) failure_ = what;
}

void ReplayWriter::fail(const std::string& what) const {
    throw std::runtime_error("replay '" + partialPath_.string() + "' " + what);
}

}  // namespace host
