/*
 * Translates a run's options to the named text settings of a replay header and back. Writing
 * collects the settings, then adds the seed and a digest of the level data. Reading looks up each
 * setting by name, refuses unknown ones and finally compares the digest with the folder in use.
 * The two directions must agree on names and spellings, or a file written here could not be read
 * back.
 */
#include "content/GameRecording.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>

#include "content/ContentDigest.h"
#include "host/replay/ReplayError.h"
#include "host/replay/ReplayFormat.h"

namespace {

// Used for both writing and reading, so changing one makes files recorded under the former name
// unreadable.
constexpr std::string_view headlessProgram = "crowd_headless";
constexpr std::string_view windowProgram = "crowd_game";

// The settings of one replay file, read one by one with messages that name the file and the setting's line.
class SettingsReader {
public:
    // Keeps a reference to the header and a view of the file name, so both must outlive the
    // reader.
    SettingsReader(const host::ReplayHeader& header, std::string_view file) : header_(header), file_(file) {}

    // The value of `name`, one of `choices`, as its index there.
    template <std::size_t count>
    std::size_t choice(std::string_view name, const std::string_view (&choices)[count]) const {
        const host::ReplayHeader::Setting& setting = find(name);
        for (std::size_t i = 0; i < count; ++i)
            if (setting.value == choices[i]) return i;
        // Reached only when nothing matched. For the choices off and on, the text becomes 'off' or
        // 'on', quotes included.
        std::string expected;
        for (std::size_t i = 0; i < count; ++i) expected += (i == 0 ? "'" : " or '") + std::string(choices[i]) + "'";
        refuse(setting, expected);
    }

    int positiveWholeNumber(std::string_view name) const {
        const host::ReplayHeader::Setting& setting = find(name);
        int value = 0;
        const char* end = setting.value.data() + setting.value.size();
        const auto [stop, error] = std::from_chars(setting.value.data(), end, value);
        // Each test catches something different: the error code covers empty text, non-numbers and
        // values too large for an int; the stop position covers trailing characters, as in "12x";
        // the last test covers "0" and "-3", which parse without error.
        if (error != std::errc{} || stop != end || value < 1)
            refuse(setting, "a whole number from 1 to " + std::to_string(std::numeric_limits<int>::max()));
        return value;
    }

    double positiveSeconds(std::string_view name) const {
        const host::ReplayHeader::Setting& setting = find(name);
        const std::optional<double> value = host::ReplayFormat::doubleIn(setting.value);
        if (!value || *value <= 0.0) refuse(setting, "a number of seconds above 0");
        return *value;
    }

    // Refuses any setting but `known`.
    void refuseOthers(std::initializer_list<std::string_view> known) const {
        // Stops at the first unknown setting in header order. An option added to the writer must
        // therefore also be added to the list passed here.
        for (const host::ReplayHeader::Setting& setting : header_.settings)
            if (std::find(known.begin(), known.end(), setting.name) == known.end())
                throw host::ReplayError(file_, "has the setting '" + setting.name + "' (line " +
                                                   std::to_string(setting.line) +
                                                   "), which this program does not know");
    }

private:
    const host::ReplayHeader::Setting& find(std::string_view name) const {
        const host::ReplayHeader::Setting* setting = header_.setting(name);
        if (!setting) throw host::ReplayError(file_, "lacks the setting '" + std::string(name) + "'");
        return *setting;
    }

    // Being marked as not returning lets the callers above end on it without a value to return.
    [[noreturn]] void refuse(const host::ReplayHeader::Setting& setting, const std::string& expected) const {
        throw host::ReplayError(file_, "the setting '" + setting.name + "' (line " + std::to_string(setting.line) +
                                           ") expects " + expected + ", got '" + setting.value + "'");
    }

    const host::ReplayHeader& header_;
    std::string_view file_;
};

// Computes the digest of the folder as it is now and compares it with the one stored at recording
// time. A mismatch is an error, not a warning, since different data would make the recorded input
// lead elsewhere.
void checkContent(const host::ReplayHeader& header, std::string_view file, const std::filesystem::path& folder) {
    const uint64_t digest = ContentDigest::of(folder);
    if (digest == header.contentDigest) return;
    throw host::ReplayError(file, "was recorded with other level data than that in '" + folder.string() + "' (digest " +
                                      host::ReplayFormat::hex(header.contentDigest) + " in the file, " +
                                      host::ReplayFormat::hex(digest) + " there); it would not play back the same");
}

}  // namespace

std::vector<host::ReplayHeader::Setting> GameRecording::settings() const {
    std::vector<host::ReplayHeader::Setting> settings{
        {"program", std::string(program == Program::Headless ? headlessProgram : windowProgram)},
        {"start", arena ? "arena" : "game"}};
    // A window run writes just the two common settings; its match count, time bound and figures
    // switch are not recorded.
    if (program == Program::Window) return settings;
    settings.push_back({"matches", std::to_string(matches)});
    settings.push_back({"max-match-seconds", host::ReplayFormat::number(maxMatchSeconds)});
    settings.push_back({"stats", stats ? "on" : "off"});
    return settings;
}

host::ReplayHeader GameRecording::header(uint32_t seed, const std::filesystem::path& contentFolder) const {
    host::ReplayHeader header;
    header.contentDigest = ContentDigest::of(contentFolder);
    header.seed = seed;
    header.settings = settings();
    return header;
}

GameRecording GameRecording::of(const host::Replay& replay, std::string_view file,
                                const std::filesystem::path& contentFolder) {
    const SettingsReader settings(replay.header, file);
    GameRecording recording;
    static constexpr std::string_view programs[] = {headlessProgram, windowProgram};
    // The order matters, because the result is compared by index: "arena" is 1. The same holds for
    // "on" among the switches below.
    static constexpr std::string_view starts[] = {"game", "arena"};
    recording.program = settings.choice("program", programs) == 0 ? Program::Headless : Program::Window;
    recording.arena = settings.choice("start", starts) == 1;
    if (recording.program == Program::Headless) {
        recording.matches = settings.positiveWholeNumber("matches");
        recording.maxMatchSeconds = settings.positiveSeconds("max-match-seconds");
        static constexpr std::string_view switches[] = {"off", "on"};
        recording.stats = settings.choice("stats", switches) == 1;
        settings.refuseOthers({"program", "start", "matches", "max-match-seconds", "stats"});
    } else {
        // The headless settings are refused here even if well formed, so a window recording keeps
        // the defaults of 1 match, 600 seconds and no figures.
        settings.refuseOthers({"program", "start"});
    }
    // Comes last, so a wrong or missing setting is reported before any difference in level data.
    checkContent(replay.header, file, contentFolder);
    return recording;
}
