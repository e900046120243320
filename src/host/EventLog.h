#pragma once
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

class DevLog;

// Appends events as JSON lines to a file: what the outside clients were told, in order, for tests, balancing runs
// and debugging. With a game-time clock the file of a run is reproducible byte for byte.
class EventLog {
public:
    using Field = std::pair<std::string, std::string>;
    using Clock = std::function<double()>;

    // The path that names the standard output.
    static constexpr const char* toStandardOutput = "-";

    // Logs to `path`, created with its folder on the first event, or to the standard output; an empty path gives a
    // disabled log that writes nothing. `clock`, if set, gives the time written as "t" at the start of each line.
    explicit EventLog(std::string path, Clock clock = {});

    // Writes {"t":..,"kind":..,"name":..,<fields in the given order>} as one line and flushes it. Field values are
    // written as JSON strings; field keys should not repeat "t", "kind" or "name".
    void append(std::string_view kind, std::string_view name, const std::vector<Field>& fields);

    // Where a failure to write is reported; null (the default) for nowhere.
    void setDevLog(const DevLog* log) { devLog_ = log; }

    bool isEnabled() const { return !path_.empty(); }
    const std::string& path() const { return path_; }

private:
    // Opens the file on first use; false when it cannot be written (reported once).
    bool ensureOpen();
    std::string formatLine(std::string_view kind, std::string_view name, const std::vector<Field>& fields) const;
    void reportFailure(std::string_view what);

    struct CloseFile {
        void operator()(std::FILE* file) const {
            if (file != stdout) std::fclose(file);
        }
    };

    std::string path_;                         // the log file; empty when disabled
    Clock clock_;                              // game time for "t"; empty to leave "t" out
    std::unique_ptr<std::FILE, CloseFile> file_; // open once the first event arrives
    bool failed_ = false;                      // the file could not be written; later events are dropped
    const DevLog* devLog_ = nullptr;           // where that failure is reported
};

} // namespace host
