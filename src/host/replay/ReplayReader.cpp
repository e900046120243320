/*
 * Turns the text of a replay file into a Replay, in two passes over the same stream. The first
 * bytes are looked at to tell a foreign file or another version from a replay; IntegrityCheck then
 * goes through all lines, comparing checksums and frame counts and counting frames and events;
 * after a seek back to the start, Parser reads the meaning of each line. Parser relies on the
 * first pass: it skips check lines, stops at the end line and reserves room by the counts.
 * Problems in the file surface as a ReplayError, with line and byte offset where one line is to
 * blame.
 */
#include "host/replay/ReplayReader.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <istream>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "common/Fnv1a.h"
#include "host/replay/ReplayError.h"
#include "host/replay/ReplayFormat.h"

namespace host {

namespace {

// A fuzzing build takes any checksum, so that the fuzzer's changes reach the rest of the reader.
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
constexpr bool skipsChecksums = true;
#else
// Only the comparison of checksums depends on this: the digits must still be well formed and the
// frame counts must still match.
constexpr bool skipsChecksums = false;
#endif

// One line of the file, without its line break.
struct Line {
    std::string_view text;
    int number = 0;          // from 1
    std::size_t offset = 0;  // of its first byte
    bool hasLineBreak = true;
};

// The lines of a file, one after the other, read as they are asked for: a line's text lasts until the next one.
class Lines {
public:
    explicit Lines(std::istream& in) : in_(in) {}

    std::optional<Line> next() {
        if (!std::getline(in_, text_)) return std::nullopt;
        // getline() sets eof when the file ends before a line break. Such a last line is still
        // returned, marked as incomplete, and offset_ does not count a break that is not there.
        const bool complete = !in_.eof();
        const Line line{text_, ++number_, offset_, complete};
        offset_ += text_.size() + (complete ? 1 : 0);
        return line;
    }
    // The bytes read so far.
    std::size_t offset() const { return offset_; }

private:
    std::istream& in_;
    std::string text_;
    std::size_t offset_ = 0;
    int number_ = 0;
};

// The first bytes of a file, enough to tell what it is.
std::string startOf(std::istream& in) {
    constexpr std::size_t looked = 4096;
    std::string start(looked, '\0');
    in.read(start.data(), static_cast<std::streamsize>(looked));
    start.resize(static_cast<std::size_t>(in.gcount()));
    // A file shorter than 4096 bytes leaves the stream in a failed state, in which seekg() does
    // nothing; without clear() the first pass would find no lines.
    in.clear();
    in.seekg(0);
    return start;
}

// Splits at each single space and keeps empty words: "a  b" with two spaces gives three words, and
// an empty text gives one empty word. words[0] therefore exists for any line, and a doubled or
// trailing space changes the word count that callers check.
std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = text.find(' ', start);
        words.push_back(text.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
        if (space == std::string_view::npos) return words;
        start = space + 1;
    }
}

// The word at `index`, or an empty one.
std::string_view wordAt(const std::vector<std::string_view>& words, std::size_t index) {
    return index < words.size() ? words[index] : std::string_view();
}

// `text` for a message: at most 60 characters, anything unprintable as '?'.
std::string shownText(std::string_view text) {
    constexpr std::size_t longest = 60;
    std::string shown;
    // Goes byte by byte, so a UTF-8 letter of two bytes shows as two question marks.
    for (const char character : text.substr(0, longest)) {
        const auto byte = static_cast<unsigned char>(character);
        shown += byte >= ' ' && byte < 0x7F ? character : '?';
    }
    return "'" + shown + (text.size() > longest ? "...'" : "'");
}

// What a file that is not a replay seems to be, judged by its first bytes.
std::string_view kindOf(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return "a PNG image";
    // The length is given because the 16 bytes include the closing null, at which a view made from
    // the plain literal would stop.
    if (bytes.starts_with(std::string_view("SQLite format 3\0", 16))) return "a SQLite database";
    if (bytes.starts_with("\x1f\x8b")) return "a gzip archive";
    if (bytes.starts_with("PK\x03\x04")) return "a ZIP archive";
    // The literal is in two parts because a hex escape takes in every hex digit that follows, and
    // 'E' is one.
    if (bytes.starts_with("\x7f"
                          "ELF"))
        return "a program";
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && (bytes[first] == '{' || bytes[first] == '[')) return "JSON text";
    for (const char character : bytes.substr(0, 512)) {
        // Where char is signed, bytes from 0x80 on, as in UTF-8 text, are negative; without the
        // cast they would pass for control characters and the text for binary data.
        const auto byte = static_cast<unsigned char>(character);
        if (byte < ' ' && byte != '\t' && byte != '\r' && byte != '\n') return "binary data";
    }
    return "text of another kind";
}

// Compares the digits as text, not as a number, so a version with a leading zero or anything after
// it is refused.
bool isVersionRead(std::string_view version) {
    for (int read = ReplayFormat::oldestVersion; read <= ReplayFormat::version; ++read)
        if (version == std::to_string(read)) return true;
    return false;
}

void checkMagic(std::string_view bytes, std::string_view file) {
    if (bytes.empty()) throw ReplayError(file, "is empty: not a replay file");
    const std::string_view first = bytes.substr(0, bytes.find('\n'));
    if (first.starts_with(std::string(ReplayFormat::magicWord) + " ")) {
        const std::string_view version = first.substr(ReplayFormat::magicWord.size() + 1);
        if (isVersionRead(version)) return;
        // Lines are split at '\n' alone, so a '\r' stays at the end of the version. Trying again
        // without it tells a file with converted line endings from one of an unknown version,
        // before the checksums could report it as damaged.
        if (version.ends_with('\r') && isVersionRead(version.substr(0, version.size() - 1)))
            throw ReplayError(file,
                              "its lines end in CR LF, so it has been changed since it was written (by a text "
                              "editor or a copy in text mode?)");
        throw ReplayError(file, "is a replay of format version " + shownText(version) + "; this program reads " +
                                    ReplayFormat::versionsRead());
    }
    throw ReplayError(file, "is not a replay file: it looks like " + std::string(kindOf(bytes)) +
                                " (a replay file starts with the line '" + std::string(ReplayFormat::magicLine) + "')");
}

// Checks every check line and the end line against the bytes and frame lines before them.
class IntegrityCheck {
public:
    IntegrityCheck(std::istream& in, std::string_view file) : in_(in), file_(file) {}

    // What the frame lines hold, once run() has passed.
    uint64_t frames() const { return frames_; }
    uint64_t events() const { return events_; }

    // Each line is looked at before it is added to the hash, so a check or end line is compared
    // with the bytes before it and not with itself. It is added afterwards, which puts earlier
    // check lines under the later checksums too.
    void run() {
        Lines lines(in_);
        while (const std::optional<Line> line = lines.next()) {
            // Even an empty line after the end line is refused. The line break that closes the end
            // line itself gives no further line.
            if (ended_) throw ReplayError(file_, line->number, line->offset, "there is more after the end line");
            // A line without its break was cut off, so its content is not judged. ended_ stays
            // false and the message below reports the truncation, even if the line looks like a
            // whole end line.
            if (!line->hasLineBreak) break;
            look(*line);
            hash_.add(line->text);
            hash_.add("\n");
        }
        if (!ended_)
            throw ReplayError(file_, "ends at byte " + std::to_string(lines.offset()) +
                                         " without its end line: it was cut short (the recording did not finish, or "
                                         "the file was truncated)");
    }

private:
    void look(const Line& line) {
        if (line.text.starts_with("f ")) {
            ++frames_;
            // The first three words are "f", the number and the time; the rest are events. "f 7
            // <seconds> a b" has 4 spaces, so 5 words and 2 events. A line with fewer than three
            // words counts as 0 events here, which keeps the unsigned subtraction from wrapping;
            // Parser refuses it later.
            const auto words = static_cast<std::size_t>(std::count(line.text.begin(), line.text.end(), ' ')) + 1;
            events_ += words > 3 ? words - 3 : 0;
        }
        const bool isCheck = line.text.starts_with("check ");
        if (!isCheck && !line.text.starts_with("end ")) return;
        checkSeal(line, isCheck ? "check" : "end");
        ended_ = !isCheck;
        sealedUpTo_ = line.number;
    }

    void checkSeal(const Line& line, std::string_view word) {
        // wordAt() gives an empty word for a missing one, so the values can be read first and the
        // word count tested together with them.
        const std::vector<std::string_view> words = wordsOf(line.text);
        const std::optional<uint64_t> count = ReplayFormat::wholeIn(wordAt(words, 1));
        const std::optional<uint64_t> checksum = ReplayFormat::hexIn(wordAt(words, 2));
        if (words.size() != 3 || !count || !checksum)
            throw ReplayError(
                file_, line.number, line.offset,
                "expected '" + std::string(word) + " <frames> <16 hex digits>', got " + shownText(line.text));
        if (*checksum != hash_.value() && !skipsChecksums)
            throw ReplayError(file_, line.number, line.offset,
                              "the checksum does not match lines " + std::to_string(sealedUpTo_ + 1) + " to " +
                                  std::to_string(line.number) + ": the file is damaged there");
        if (*count != frames_)
            throw ReplayError(file_, line.number, line.offset,
                              "the " + std::string(word) + " line counts " + std::to_string(*count) +
                                  " frames, but there are " + std::to_string(frames_) + " before it");
    }

    std::istream& in_;
    std::string_view file_;
    Fnv1a hash_;
    uint64_t frames_ = 0;
    uint64_t events_ = 0;  // the words after the time of the frame lines, in all
    int sealedUpTo_ = 0;   // the line of the last check, 0 before the first
    bool ended_ = false;
};

// Reads the meaning of every line of a file whose integrity has been checked.
class Parser {
public:
    Parser(std::istream& in, std::string_view file) : lines_(in), file_(file) {}

    // `frames` and `events` as the integrity check counted them, so that the frames take no more room than needed.
    Replay parse(uint64_t frames, uint64_t events) {
        replay_.frames.reserve(frames, events);
        next();  // the magic line, already checked
        readHeader(replay_.header);
        readFrames();
        // A member is not moved by a plain return, so the move is spelled out to spare a copy of
        // all frames. It empties replay_, so a Parser is good for one parse.
        return std::move(replay_);
    }

private:
    // The order of the lines is fixed: content, seed, screen, settings, store entries, "frames". A
    // setting after the first store entry ends the store loop and is refused as not being
    // "frames".
    void readHeader(ReplayHeader& header) {
        header.contentDigest = hexAfter("content", "<16 hex digits>");
        // The maximum handed over keeps the cast from cutting off bits: 4294967295 is taken,
        // 4294967296 refused.
        header.seed = static_cast<uint32_t>(wholeAfter("seed", std::numeric_limits<uint32_t>::max()));
        readScreen(header);
        std::set<std::string, std::less<>> names;
        while (next().starts_with("setting ")) readSetting(header, names);
        std::set<std::string, std::less<>> keys;
        // The settings loop stops on the first line that is not a setting, which may already be a
        // store line. This loop therefore tests the current line and moves on only after reading
        // it; calling next() first would skip an entry.
        while (line_.text.starts_with("store ")) {
            readStoreEntry(header, keys);
            next();
        }
        if (line_.text != "frames") refuseExpecting("'frames'");
    }

    void readScreen(ReplayHeader& header) {
        const std::vector<std::string_view> words = wordsOf(next());
        const std::optional<ScreenResize> size = ReplayFormat::screenSizeIn(wordAt(words, 1), wordAt(words, 2));
        if (words.size() != 3 || words[0] != "screen" || !size)
            refuseExpecting("'screen <width> <height>' with sides from 1 to 65536");
        header.screenWidth = size->width;
        header.screenHeight = size->height;
    }

    void readSetting(ReplayHeader& header, std::set<std::string, std::less<>>& names) {
        const std::vector<std::string_view> words = wordsOf(line_.text);
        if (words.size() != 3 || !ReplayFormat::isSettingName(words[1]) || !ReplayFormat::isSettingValue(words[2]))
            refuseExpecting("'setting <name> <value>'");
        // A second setting of the same name could never be found, as ReplayHeader::setting()
        // returns the first match.
        if (!names.emplace(words[1]).second) refuse("the setting '" + std::string(words[1]) + "' is given twice");
        header.settings.push_back({std::string(words[1]), std::string(words[2]), line_.number});
    }

    void readStoreEntry(ReplayHeader& header, std::set<std::string, std::less<>>& keys) {
        const std::vector<std::string_view> words = wordsOf(line_.text);
        const std::optional<std::string> key = ReplayFormat::unescape(wordAt(words, 1));
        const std::optional<int> value = wholeNumberIn(wordAt(words, 2));
        if (words.size() != 3 || !key || !value) refuseExpecting("'store <key> <whole number of 32 bits>'");
        // Keys are compared after unescaping, in the form in which they are written to the store.
        if (!keys.emplace(*key).second) refuse("the store key " + shownText(*key) + " is given twice");
        header.store.push_back({*key, *value});
    }

    // A whole number that fits 32 bits with its sign. The negative side reaches one further:
    // -2147483648 is taken, while 2147483648 gives nullopt.
    static std::optional<int> wholeNumberIn(std::string_view text) {
        const bool negative = text.starts_with('-');
        const std::optional<uint64_t> magnitude = ReplayFormat::wholeIn(negative ? text.substr(1) : text);
        const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
        if (!magnitude || *magnitude > limit) return std::nullopt;
        // Negated as 64 bits, because the magnitude 2147483648 does not fit an int before it gets
        // its sign.
        return static_cast<int>(negative ? -static_cast<int64_t>(*magnitude) : static_cast<int64_t>(*magnitude));
    }

    // Leaves at the end line, which the integrity check has found. A line that is neither a check
    // nor a state goes to readFrame(), which refuses it unless its first word is "f".
    void readFrames() {
        while (true) {
            next();
            if (line_.text.starts_with("end ")) return;
            if (line_.text.starts_with("check ")) continue;
            if (line_.text.starts_with("state "))
                readState();
            else
                readFrame();
        }
    }

    void readFrame() {
        const std::vector<std::string_view> words = wordsOf(line_.text);
        if (words[0] != "f" || words.size() < 3) refuseExpecting("'f <frame number> <seconds> <events>'");
        const uint64_t number = replay_.frames.size() + 1;
        // Frames are numbered from 1 without gaps: with 41 frames held, only 42 is taken. A number
        // that cannot be read is an empty optional, which equals no number, so it is refused here
        // as well.
        if (ReplayFormat::wholeIn(words[1]) != number)
            refuse("expected frame " + std::to_string(number) + ", got " + shownText(words[1]));
        ReplayFrame frame;
        const std::optional<float> seconds = ReplayFormat::floatIn(words[2]);
        // A frame time of zero is allowed, a negative one is not.
        if (!seconds || *seconds < 0.0f)
            refuse("the frame time " + shownText(words[2]) + " is not a number of seconds");
        frame.seconds = *seconds;
        for (std::size_t i = 3; i < words.size(); ++i) {
            const std::optional<ReplayEvent> event = ReplayFormat::eventIn(words[i]);
            if (!event)
                refuse("frame " + std::to_string(number) + " has an event that cannot be read: " + shownText(words[i]));
            frame.events.push_back(*event);
        }
        replay_.frames.push_back(frame);
    }

    void readState() {
        const std::vector<std::string_view> words = wordsOf(line_.text);
        const std::optional<uint64_t> frames = ReplayFormat::wholeIn(wordAt(words, 1));
        const std::optional<uint64_t> digest = ReplayFormat::hexIn(wordAt(words, 2));
        if (words.size() != 3 || !frames || !digest) refuseExpecting("'state <frames> <16 hex digits>'");
        const uint64_t played = replay_.frames.size();
        // A state must name the frame read last, and only once: after frame 60 comes at most one
        // "state 60 ...", and none may stand before frame 1. This keeps the states in rising order
        // without repeats. ReplayPlayer::compareState() needs that, since it waits for one state
        // at a time and would never get past one whose frame had gone by.
        if (*frames != played || played == 0 || (!replay_.states.empty() && replay_.states.back().frames == played))
            refuse("a state line for frame " + std::string(words[1]) + " cannot follow frame " +
                   std::to_string(played));
        replay_.states.push_back({*frames, *digest});
    }

    uint64_t hexAfter(std::string_view word, std::string_view shape) {
        const std::vector<std::string_view> words = wordsOf(next());
        const std::optional<uint64_t> value = ReplayFormat::hexIn(wordAt(words, 1));
        if (words.size() != 2 || words[0] != word || !value)
            refuseExpecting("'" + std::string(word) + " " + std::string(shape) + "'");
        return *value;
    }

    uint64_t wholeAfter(std::string_view word, uint64_t maximum) {
        const std::vector<std::string_view> words = wordsOf(next());
        const std::optional<uint64_t> value = ReplayFormat::wholeIn(wordAt(words, 1));
        if (words.size() != 2 || words[0] != word || !value || *value > maximum)
            refuseExpecting("'" + std::string(word) + " <whole number from 0 to " + std::to_string(maximum) + ">'");
        return *value;
    }

    // Moves to the next line, which the integrity check has shown to be there unless the file has changed since.
    std::string_view next() {
        const std::optional<Line> line = lines_.next();
        if (!line) throw ReplayError(file_, "cannot be read (it changed while it was read?)");
        // Kept so that refuse() can name the line and its offset. The text is a view of the buffer
        // inside lines_, so words split from it must be used or copied before the next call.
        line_ = *line;
        return line_.text;
    }

    // Always throws, so after a failed test has led here, the code that follows may use its
    // optionals without testing them again.
    [[noreturn]] void refuse(const std::string& what) const {
        throw ReplayError(file_, line_.number, line_.offset, what);
    }
    [[noreturn]] void refuseExpecting(const std::string& what) const {
        refuse("expected " + what + ", got " + shownText(line_.text));
    }

    Lines lines_;
    std::string_view file_;
    Line line_;
    Replay replay_;
};

}  // namespace

Replay ReplayReader::read(const std::filesystem::path& path) {
    const std::string file = path.string();
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status))
        throw ReplayError(file, "cannot be read (" + (error ? error.message() : "it does not exist") + ")");
    // Reading needs a size and a seek back to the start, so folders, pipes and devices stop here.
    // status() follows symbolic links, so a link to a regular file is read.
    if (!std::filesystem::is_regular_file(status)) throw ReplayError(file, "is not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) throw ReplayError(file, "cannot be read (" + error.message() + ")");
    // A file of exactly 134217728 bytes (128 MiB) is still taken.
    if (size > maximumFileBytes)
        throw ReplayError(file, "is " + std::to_string(size) + " bytes, more than the " +
                                    std::to_string(maximumFileBytes >> 20) + " MiB a replay file may have");
    // Binary mode keeps each '\r' and makes the offsets in messages true byte positions.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ReplayError(file, "cannot be read (" + std::generic_category().message(errno) + ")");
    return parse(in, file);
}

Replay ReplayReader::parse(std::string_view bytes, std::string_view fileName) {
    std::istringstream in{std::string(bytes)};
    return parse(in, fileName);
}

// Two passes over the lines, so that the file is never held whole: the checks, then the meaning.
Replay ReplayReader::parse(std::istream& in, std::string_view fileName) {
    checkMagic(startOf(in), fileName);
    IntegrityCheck check(in, fileName);
    check.run();
    // The first pass ended on a failed read, and seekg() does nothing until that state is cleared.
    in.clear();
    in.seekg(0);
    return Parser(in, fileName).parse(check.frames(), check.events());
}

}  // namespace host
