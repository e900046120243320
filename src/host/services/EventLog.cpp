/*
 * Turns each event into one JSON line and appends it to a file opened on the first event. An
 * append goes through ensureOpen, formatLine, then a write and a flush. The first failure is
 * stored in problem_, which from then on turns every append into a no-op.
 */
#include "host/services/EventLog.h"
#include "host/base/DevLog.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace host {

namespace {

void appendEscapedChar(std::string& out, char character) {
    switch (character) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        case '\b': out += "\\b"; return;
        case '\f': out += "\\f"; return;
        default: break;
    }
    // Unsigned, because a signed char would make UTF-8 bytes from 0x80 up negative and so escape
    // them as control characters.
    const auto byte = static_cast<unsigned char>(character);
    if (byte < 0x20) {
        constexpr std::string_view hexDigits = "0123456789abcdef";
        out += "\\u00";
        out += hexDigits[byte >> 4];
        out += hexDigits[byte & 0x0F];
        return;
    }
    out += character;
}

void appendString(std::string& out, std::string_view text) {
    out += '"';
    for (const char character : text) {
        appendEscapedChar(out, character);
    }
    out += '"';
}

// Shortest text that reads back as the same double; the same digits on every platform and in every locale.
void appendNumber(std::string& out, double number) {
    // JSON has no NaN or infinity.
    if (!std::isfinite(number)) {
        out += "null";
        return;
    }
    // The longest shortest-form double takes 24 characters, so 32 are enough.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    out.append(buffer.data(), result.ptr);
}

// Starts the next member of the object being written in `out`.
void appendKey(std::string& out, std::string_view key) {
    // Only the first member follows '{'; a finished value ends in a quote, a digit or "null", even
    // when its text ends in '{'. `out` must not be empty.
    if (out.back() != '{') {
        out += ',';
    }
    appendString(out, key);
    out += ':';
}

void appendMember(std::string& out, std::string_view key, std::string_view value) {
    appendKey(out, key);
    appendString(out, value);
}

void appendMember(std::string& out, std::string_view key, const EventLog::Value& value) {
    appendKey(out, key);
    if (const auto* text = std::get_if<std::string>(&value)) {
        appendString(out, *text);
    } else {
        // Written as an integer, not through appendNumber, so values beyond 2^53 stay exact.
        out += std::to_string(std::get<long long>(value));
    }
}

}  // namespace

EventLog::EventLog(std::string path, Clock clock) : path_(std::move(path)), clock_(std::move(clock)) {}

void EventLog::append(std::string_view kind, std::string_view name, const std::vector<Field>& fields) {
    if (!isEnabled() || !ensureOpen()) {
        return;
    }
    const std::string line = formatLine(kind, name, fields);
    // Flushing each line brings a buffered write error, such as a full disk, to light at this
    // event.
    if (std::fwrite(line.data(), 1, line.size(), file_.get()) != line.size() || std::fflush(file_.get()) != 0) {
        reportFailure("cannot be written");
    }
}

bool EventLog::ensureOpen() {
    // A past problem wins, so a failed open is not tried again.
    if (file_ || problem_) {
        return !problem_;
    }
    if (path_ == toStandardOutput) {
        // CloseFile leaves stdout open when the log lets go of it.
        file_.reset(stdout);
        return true;
    }
    const std::filesystem::path path(path_);
    std::error_code ignored;  // a missing folder shows up as the open failure below
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    // Append mode keeps earlier lines; binary mode keeps "\n" unchanged on every platform.
    file_.reset(std::fopen(path_.c_str(), "ab"));
    if (!file_) {
        reportFailure("cannot be opened");
    }
    return !problem_;
}

std::string EventLog::formatLine(std::string_view kind, std::string_view name, const std::vector<Field>& fields) const {
    std::string line = "{";
    if (clock_) {
        appendKey(line, "t");
        appendNumber(line, clock_());
    }
    appendMember(line, "kind", kind);
    appendMember(line, "name", name);
    for (const auto& [key, value] : fields) {
        appendMember(line, key, value);
    }
    line += "}\n";
    return line;
}

void EventLog::reportFailure(std::string_view what) {
    // Read errno first: the calls below, closing the file among them, may change it.
    const std::string reason = std::generic_category().message(errno);
    problem_ = "Event log '" + path_ + "' " + std::string(what) + " (" + reason + "); later events are dropped.";
    file_.reset();
    if (sink_) sink_(*problem_);
}

void EventLog::reportProblemsTo(ProblemSink sink) {
    sink_ = std::move(sink);
    // A sink set after the failure still hears of it.
    if (sink_ && problem_) sink_(*problem_);
}

}  // namespace host
