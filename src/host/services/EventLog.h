#pragma once
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace host {

// Appends events as JSON lines to a file: what the outside clients were told, in order, for tests, balancing runs
// and debugging. With a game-time clock the file of a run is reproducible byte for byte.
class EventLog {
public:
    // A field's value: a text, written as a JSON string, or a whole number, written as a JSON number.
    using Value = std::variant<std::string, long long>;
    using Field = std::pair<std::string, Value>;
    using Clock = std::function<double()>;
    using ProblemSink = std::function<void(const std::string& message)>;

    // The path that names the standard output.
    static constexpr const char* toStandardOutput = "-";

    // Logs to `path`, created with its folder on the first event, or to the standard output; an empty path gives a
    // disabled log that writes nothing. `clock`, if set, gives the time written as "t" at the start of each line.
    explicit EventLog(std::string path, Clock clock = {});

    // Writes {"t":..,"kind":..,"name":..,<fields in the given order>} as one line and flushes it. Field keys should
    // not repeat "t", "kind" or "name".
    void append(std::string_view kind, std::string_view name, const std::vector<Field>& fields);

    bool isEnabled() const { return !path_.empty(); }
    const std::string& path() const { return path_; }

    // Why the file could not be opened or written, once that has happened: later events are dropped.
    const std::optional<std::string>& problem() const { return problem_; }
    // Sends the problem, if there is one, to `sink`, and the problem when it comes. `sink` must stay callable
    // while events are appended.
    void reportProblemsTo(ProblemSink sink);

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

    std::string path_;                            // the log file; empty when disabled
    Clock clock_;                                 // game time for "t"; empty to leave "t" out
    std::unique_ptr<std::FILE, CloseFile> file_;  // open once the first event arrives
    std::optional<std::string> problem_;          // why the file cannot be written; later events are dropped
    ProblemSink sink_;                            // where the failure is reported, if anywhere
};

}  // namespace host
