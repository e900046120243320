/*
 * Turns the command line into a RunnerOptions in one pass from left to right. Values are checked
 * as they are stored, so the first bad argument ends the parsing with an exception. The names met
 * are also collected, because the rules on combinations can be applied only after the loop, when
 * the final replay and player count are known whatever the order typed. The tables of names decide
 * which options consume a value, and the comparisons in the apply functions must stay in step with
 * them.
 */
#include "sim/RunnerOptions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "host/services/EventLog.h"

namespace {

constexpr int maximumMatches = 1000000;

// Being noreturn lets botStyle end on this call, and lets the converters read their optional right
// after the check. For example, `--jobs 0` gives "--jobs expects a whole number from 1 to 1024,
// got '0'".
[[noreturn]] void refuse(std::string_view option, std::string_view expected, std::string_view given) {
    throw std::invalid_argument(std::string(option) + " expects " + std::string(expected) + ", got '" +
                                std::string(given) + "'");
}

// Accepts the text only when the number fills it completely: "12x" parses as 12 but stops at the
// x, so the result is empty. Empty text, a leading space or plus sign, and a number too large for
// the type give an empty result too.
template <class Number>
std::optional<Number> numberIn(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// Both bounds are allowed values. The empty case is tested first, so the optional is not read when
// there is no number in it.
int wholeNumber(std::string_view option, std::string_view text, int minimum, int maximum) {
    const std::optional<int> value = numberIn<int>(text);
    if (!value || *value < minimum || *value > maximum)
        refuse(option, "a whole number from " + std::to_string(minimum) + " to " + std::to_string(maximum), text);
    return *value;
}

// Seeds use the full unsigned range, which int cannot hold. For an unsigned type from_chars takes
// no minus sign, so "-1" is refused rather than wrapped, and 4294967296 is refused as out of
// range.
uint32_t seedNumber(std::string_view option, std::string_view text) {
    const std::optional<uint32_t> value = numberIn<uint32_t>(text);
    if (!value) refuse(option, "a whole number from 0 to 4294967295", text);
    return *value;
}

// The isfinite test is needed because from_chars also reads "inf" and "nan" as doubles. Fractions
// and exponents pass: "0.5" is half a second, "1e3" is 1000.
double seconds(std::string_view option, std::string_view text) {
    const std::optional<double> value = numberIn<double>(text);
    if (!value || !std::isfinite(*value) || *value <= 0.0) refuse(option, "a number of seconds above 0", text);
    return *value;
}

// An empty path in RunnerOptions stands for an option that was not given, so an explicit empty
// value is refused here instead of quietly turning into the default.
std::string path(std::string_view option, std::string_view text) {
    if (text.empty()) refuse(option, "a path", text);
    return std::string(text);
}

// The match is exact, so "Fighter" with a capital is refused.
BotStyle botStyle(std::string_view option, std::string_view text) {
    if (text == "fighter") return BotStyle::Fighter;
    if (text == "passive") return BotStyle::Passive;
    refuse(option, "'fighter' or 'passive'", text);
}

// A name added here also needs a branch in apply; without one its value would be read as a bot
// style. The array size has to grow with the list.
constexpr std::array<std::string_view, 11> optionsWithValue{
    "--matches",           "--seed",  "--data-folder", "--event-log", "--store", "--content",
    "--max-match-seconds", "--level", "--bot",         "--record",    "--replay"};
// What a replay file sets up itself, or what has no use when it plays.
constexpr std::array<std::string_view, 9> besideReplay{
    "--matches", "--seed", "--store", "--max-match-seconds", "--level", "--bot", "--arena", "--stats", "--record"};

// The options of a sweep and its table.
constexpr std::array<std::string_view, 3> sweepOptions{"--players", "--jobs", "--csv"};
// What a sweep cannot do for each of its players: one recording, the soak figures of one process.
constexpr std::array<std::string_view, 3> besideSweep{"--record", "--replay", "--stats"};
constexpr int maximumPlayers = 100000;
// Zero is not accepted from the command line, although the field uses it for one worker per core;
// leaving --jobs out is how to ask for that.
constexpr int maximumJobs = 1024;

bool isOneOf(std::string_view name, const auto& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Tells parse whether the next argument belongs to this name. Sweep options have a table of their
// own but take values in the same way.
bool takesValue(std::string_view name) { return isOneOf(name, optionsWithValue) || isOneOf(name, sweepOptions); }

// Sets `name` when it is one of sweepOptions; false otherwise.
bool applySweepOption(RunnerOptions& options, std::string_view name, std::string_view value) {
    if (name == "--players")
        options.players = wholeNumber(name, value, 1, maximumPlayers);
    else if (name == "--jobs")
        options.jobs = wholeNumber(name, value, 1, maximumJobs);
    else if (name == "--csv")
        options.csv = path(name, value);
    else
        return false;
    // Reached only once a value has been stored. A bad value throws instead of giving false, so
    // false means just that the name belongs to apply.
    return true;
}

// Runs only for more than one player, so `--players 1 --record FILE` is accepted.
void refuseBesideSweep(const RunnerOptions& options, const std::vector<std::string_view>& given) {
    for (const std::string_view name : given)
        if (isOneOf(name, besideSweep))
            throw std::invalid_argument(std::string(name) + " cannot be given with --players above 1");
    // The event log is judged by its value, not its name, since only '-' conflicts with a sweep; a
    // file path gets a separate name for each player.
    if (options.eventLog == host::EventLog::toStandardOutput)
        throw std::invalid_argument(
            "--event-log '-' cannot be given with --players above 1, whose players each "
            "write an event log of their own");
}

// Sets the option `name`, one of optionsWithValue, from `value`.
void apply(RunnerOptions& options, std::string_view name, std::string_view value) {
    if (applySweepOption(options, name, value)) return;
    // The closing else handles --bot without naming it. That holds because parse passes on only
    // names that takesValue knows, and the sweep's names have been dealt with above.
    if (name == "--matches")
        options.matches = wholeNumber(name, value, 1, maximumMatches);
    else if (name == "--seed")
        options.seed = seedNumber(name, value);
    else if (name == "--data-folder")
        options.dataFolder = path(name, value);
    else if (name == "--event-log")
        options.eventLog = path(name, value);
    else if (name == "--store")
        options.store = path(name, value);
    else if (name == "--content")
        options.content = path(name, value);
    else if (name == "--max-match-seconds")
        options.maxMatchSeconds = seconds(name, value);
    else if (name == "--level")
        options.level = wholeNumber(name, value, 1, std::numeric_limits<int>::max());
    else if (name == "--record")
        options.record = path(name, value);
    else if (name == "--replay")
        options.replay = path(name, value);
    else
        options.bot = botStyle(name, value);
}

// Goes by the names typed, not by the values, so even `--matches 1`, which repeats the default, is
// refused beside --replay.
void refuseBesideReplay(const std::vector<std::string_view>& given) {
    for (const std::string_view name : given)
        if (std::find(besideReplay.begin(), besideReplay.end(), name) != besideReplay.end())
            throw std::invalid_argument(std::string(name) +
                                        " cannot be given with --replay, which sets the run up as it was recorded");
}

}  // namespace

// An option given twice keeps its last value, as each one overwrites the field. The views in
// `given` point into the caller's text and are used only during this call, while the paths are
// copied into the result.
RunnerOptions RunnerOptions::parse(const std::vector<std::string_view>& arguments) {
    RunnerOptions options;
    std::vector<std::string_view> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        given.push_back(name);
        // Parsing goes on after --help, so a bad argument behind it still throws and the caller
        // never gets to print the usage.
        if (name == "--help") {
            options.help = true;
            continue;
        }
        if (name == "--arena") {
            options.arena = true;
            continue;
        }
        if (name == "--stats") {
            options.stats = true;
            continue;
        }
        if (!name.starts_with("--"))
            throw std::invalid_argument("unexpected argument '" + std::string(name) + "' (see --help)");
        if (!takesValue(name)) throw std::invalid_argument("unknown option '" + std::string(name) + "' (see --help)");
        if (i + 1 == arguments.size()) throw std::invalid_argument(std::string(name) + " expects a value");
        // Stepping the index past the value keeps the loop from reading it as an option. This is
        // how '-' reaches --event-log, though on its own it would be an unexpected argument.
        apply(options, name, arguments[++i]);
    }
    // Both checks may apply: `--replay FILE --players 5` passes the first and is refused by the
    // second, which lists --replay.
    if (!options.replay.empty()) refuseBesideReplay(given);
    if (options.players > 1) refuseBesideSweep(options, given);
    return options;
}

// The view refers to a string literal, so it stays valid for the whole run. The defaults and
// limits quoted in the text are written by hand and must be changed together with the fields and
// the code above.
std::string_view RunnerOptions::usage() {
    return "usage: crowd_headless [options]\n"
           "Plays whole matches with a bot at a fixed frame time of 1/60 s and prints one line per match.\n"
           "  --matches N            matches to play (default 1)\n"
           "  --seed N               seed of the game's random generator (default 0)\n"
           "  --data-folder PATH     folder of the store and the event log (default: the game's data folder)\n"
           "  --event-log PATH       event log file, '-' for the standard output\n"
           "                         (default <data folder>/events.jsonl)\n"
           "  --store PATH           store file, ':memory:' for one that is not kept\n"
           "                         (default <data folder>/store.sqlite)\n"
           "  --content PATH         level data folder (default: the repo's content folder)\n"
           "  --max-match-seconds S  game time after which a match ends as a timeout (default 600)\n"
           "  --level N              level to play first, stored before the first match (default: as stored)\n"
           "  --bot fighter|passive  how the bot plays (default fighter)\n"
           "  --arena                play the gun arena, loaded afresh for each match\n"
           "  --stats                after each match, once the next scene has loaded, a line of live objects,\n"
           "                         handles, routines, delayed calls, navigation agents, heap and peak memory;\n"
           "                         at the end a line with the peak memory and the wall time\n"
           "  --record FILE          write the run's input to the replay file FILE, to be played with --replay\n"
           "  --replay FILE          play back the run recorded in FILE (by this program or the game window):\n"
           "                         its seed, store, settings and input, with a store that keeps nothing; a\n"
           "                         file that cannot be played stops the run with exit code 3\n"
           "  --players P            a sweep: P players, each from an empty store (or from the values of --store,\n"
           "                         which is only read), player p with the seed --seed + p - 1, each playing\n"
           "                         --matches matches; lines come out per player, then per match, whatever\n"
           "                         --jobs is\n"
           "  --jobs N               worker processes of a sweep (default: one per core)\n"
           "  --csv FILE             write one row per match to FILE (comma-separated, with a header)\n"
           "  --help                 this text\n";
}
