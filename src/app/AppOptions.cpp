/*
 * Turns the command line into an AppOptions value or a single error message. parse walks the
 * arguments from left to right: plain switches set a flag at once, while other names are looked up
 * in a table whose entries hold the wording for the message and the function that checks and
 * stores the value. The first bad argument ends the walk. After the walk the default screenshot
 * frame is fitted to the frame limit, and then conflictIn judges combinations, which it can do
 * only once the whole line is read. A new value option needs a table entry and a line in usage.
 */
#include "app/AppOptions.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>
#include <string_view>

namespace {

// Reads a whole decimal number in [minimum, maximum]; nullopt for anything else.
template <class T>
std::optional<T> parseWholeNumber(std::string_view text, T minimum, T maximum) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing characters: "12px" reads as 12 but stops at the p. A number
    // too large for T comes back as an error from from_chars, so it cannot wrap into the range.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (value < minimum || value > maximum) return std::nullopt;
    return value;
}

// An option that takes a value: stores it and answers true, or answers false when the value does not fit.
struct ValueOption {
    std::string_view name;
    std::string_view expected;  // what the value must be, for the message
    // May change the options even when it answers false; parse then returns a failure without
    // them, so a half-applied value does not get out.
    std::function<bool(AppOptions&, std::string_view)> apply;
};

// Stores a value that was read; false when there is none.
template <class Field, class T>
bool store(Field& field, std::optional<T> value) {
    if (value) field = *value;
    return value.has_value();
}

// Appends where the other value options overwrite, so --tap and --drag can be repeated and mixed,
// while of two --width values the last one counts.
bool addGesture(AppOptions& options, std::optional<PointerGesture> gesture) {
    if (gesture) options.gestures.push_back(*gesture);
    return gesture.has_value();
}

// A message when one scripted gesture starts before the one before it has ended (there is one pointer); else empty.
std::string overlapIn(std::vector<PointerGesture> gestures) {
    // Sorts its own copy, so the caller's gestures keep their command-line order. Once they are in
    // order of pressing, comparing neighbours is enough to find an overlap.
    std::sort(gestures.begin(), gestures.end(),
              [](const PointerGesture& a, const PointerGesture& b) { return a.pressFrame < b.pressFrame; });
    // A press on the very frame of the previous release counts as an overlap: after a gesture with
    // releaseFrame 12, a press at 12 is refused and one at 13 is accepted.
    for (std::size_t i = 1; i < gestures.size(); ++i)
        if (gestures[i].pressFrame <= gestures[i - 1].releaseFrame)
            return "the gesture at frame " + std::to_string(gestures[i].pressFrame) +
                   " starts before the one at frame " + std::to_string(gestures[i - 1].pressFrame) +
                   " has ended (frame " + std::to_string(gestures[i - 1].releaseFrame) + ")";
    return {};
}

std::optional<int> positiveNumber(std::string_view text) {
    return parseWholeNumber<int>(text, 1, std::numeric_limits<int>::max());
}

// The table is built on the first call and lives until the program ends, so the pointers that
// findValueOption hands out stay valid.
const std::vector<ValueOption>& valueOptions() {
    static const std::vector<ValueOption> options = {
        {"--width", "a window width in pixels from 64 to 8192",
         [](AppOptions& o, std::string_view v) { return store(o.windowWidth, parseWholeNumber<int>(v, 64, 8192)); }},
        {"--height", "a window height in pixels from 64 to 8192",
         [](AppOptions& o, std::string_view v) { return store(o.windowHeight, parseWholeNumber<int>(v, 64, 8192)); }},
        {"--seed", "a whole number from 0 to 4294967295",
         [](AppOptions& o, std::string_view v) {
             // Read as unsigned, so from_chars accepts no minus sign and "-1" is refused instead
             // of becoming 4294967295.
             return store(o.seed, parseWholeNumber<uint32_t>(v, 0, std::numeric_limits<uint32_t>::max()));
         }},
        {"--data-folder", "a folder path",
         [](AppOptions& o, std::string_view v) {
             o.dataFolder = v;
             return !v.empty();
         }},
        {"--screenshot", "a file name ending in .png",
         [](AppOptions& o, std::string_view v) {
             o.screenshotPath = v;
             // The length test refuses a bare ".png"; the shortest name that passes has one
             // character before the ending, such as "a.png". The ending must be in lower case.
             return v.size() > 4 && v.ends_with(".png");
         }},
        {"--screenshot-frame", "a frame number of 1 or more",
         [](AppOptions& o, std::string_view v) { return store(o.screenshotFrame, positiveNumber(v)); }},
        {"--exit-after-frames", "a number of frames of 1 or more",
         [](AppOptions& o, std::string_view v) { return store(o.exitAfterFrames, positiveNumber(v)); }},
        {"--bench-frames", "a number of frames of 1 or more",
         [](AppOptions& o, std::string_view v) { return store(o.benchFrames, positiveNumber(v)); }},
        {"--demo-crowds", "a number of crowds from 1 to 64",
         [](AppOptions& o, std::string_view v) { return store(o.demoCrowds, parseWholeNumber<int>(v, 1, 64)); }},
        {"--tap", "FRAME:X:Y with a frame number of 1 or more and a point in logical screen pixels",
         [](AppOptions& o, std::string_view v) { return addGesture(o, PointerGesture::parseTap(v)); }},
        {"--drag", "FRAME:X:Y:DX:DY:FRAMES with frame numbers of 1 or more and logical screen pixels",
         [](AppOptions& o, std::string_view v) { return addGesture(o, PointerGesture::parseDrag(v)); }},
        {"--fast-forward", "a number of game seconds from 1 to 3600",
         [](AppOptions& o, std::string_view v) {
             return store(o.fastForwardSeconds, parseWholeNumber<int>(v, 1, 3600));
         }},
        {"--record", "a replay file path",
         [](AppOptions& o, std::string_view v) {
             o.recordPath = v;
             return !v.empty();
         }},
    };
    return options;
}

// Matches the whole name, so "--width=540" is not found; the value has to be the next argument. A
// null result makes parse report an unknown option.
const ValueOption* findValueOption(std::string_view name) {
    const auto& options = valueOptions();
    const auto found =
        std::find_if(options.begin(), options.end(), [name](const ValueOption& o) { return o.name == name; });
    return found == options.end() ? nullptr : &*found;
}

// The empty optional is what marks a failure; the message gets the program's name in front here,
// so callers pass the bare text.
AppOptions::Parsed failure(std::string message) { return {std::nullopt, "crowd_game: " + std::move(message)}; }

// Checks that the options fit together; an empty string when they do.
std::string conflictIn(const AppOptions& o, bool screenshotFrameGiven) {
    // The flag is needed because screenshotFrame has a default of 60, so its value alone cannot
    // tell whether the user asked for a frame.
    if (screenshotFrameGiven && o.screenshotPath.empty()) return "--screenshot-frame needs --screenshot FILE.png";
    // Equal numbers fit: frame 60 with a limit of 60 is accepted, frame 61 is refused. A default
    // frame does not fail here, because parse has already lowered it to the limit.
    if (o.exitAfterFrames && !o.screenshotPath.empty() && o.screenshotFrame > *o.exitAfterFrames)
        return "--screenshot-frame " + std::to_string(o.screenshotFrame) + " comes after --exit-after-frames " +
               std::to_string(*o.exitAfterFrames);
    if (o.exitAfterFrames && o.benchFrames) return "--bench-frames ends the run itself; leave out --exit-after-frames";
    if (!o.recordPath.empty() && o.demo) return "--record records the game, not the demo scene; leave out --demo";
    // Zero stands for "not given", which works because the table accepts no value below 1.
    if (o.fastForwardSeconds > 0 && !o.bot) return "--fast-forward needs --bot, which plays the skipped time";
    if (o.bot && (o.demo || !o.recordPath.empty() || !o.gestures.empty()))
        return "--bot plays the game alone; leave out --demo, --record, --tap and --drag";
    return overlapIn(o.gestures);
}

}  // namespace

// The checks after the loop run in a fixed order: the default frame is adjusted first, then the
// combinations are tested, and the options are returned only when no conflict was found.
AppOptions::Parsed AppOptions::parse(const std::vector<std::string>& arguments) {
    AppOptions options;
    bool screenshotFrameGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // A view into the caller's vector, which stays unchanged during the loop; messages copy
        // the name into a string of their own.
        const std::string_view name = arguments[i];
        if (name == "--help" || name == "-h") {
            // Does not stop the reading, so a later unknown option or a conflict still gives an
            // error in place of the help.
            options.showHelp = true;
        } else if (name == "--demo") {
            options.demo = true;
        } else if (name == "--arena") {
            options.arena = true;
        } else if (name == "--bot") {
            options.bot = true;
        } else if (name == "--gles") {
            options.gles = true;
        } else if (const ValueOption* option = findValueOption(name)) {
            // A value option at the very end of the line has no argument to read, and this test
            // keeps the access below inside the vector.
            if (i + 1 >= arguments.size())
                return failure(std::string(name) + " expects " + std::string(option->expected));
            // Advancing i here consumes the value, so the loop does not go on to read it as an
            // option name.
            const std::string_view value = arguments[++i];
            if (!option->apply(options, value))
                return failure(std::string(name) + " expects " + std::string(option->expected) + ", got '" +
                               std::string(value) + "'");
            screenshotFrameGiven = screenshotFrameGiven || name == "--screenshot-frame";
        } else {
            return failure("unknown option '" + std::string(name) + "' (see --help)");
        }
    }
    // With --exit-after-frames 30 the default frame 60 becomes 30; with a limit of 100 it stays
    // 60. Without this step, conflictIn would refuse the first case over a frame the user did not
    // choose. A frame given explicitly is left alone.
    if (!screenshotFrameGiven && options.exitAfterFrames)
        options.screenshotFrame = std::min(options.screenshotFrame, *options.exitAfterFrames);
    if (const std::string conflict = conflictIn(options, screenshotFrameGiven); !conflict.empty())
        return failure(conflict);
    return {options, {}};
}

// The defaults for the window size, the screenshot frame and the demo crowds are repeated here as
// plain text, so they must be changed together with the initial values in AppOptions.
std::string AppOptions::usage() {
    return "usage: crowd_game [options]\n"
           "  --width N              window width in pixels (default 540)\n"
           "  --height N             window height in pixels (default 960)\n"
           "  --seed N               seed of the game's random numbers (default: from the clock)\n"
           "  --data-folder PATH     where the store and the event log live (default: the user's data folder)\n"
           "  --screenshot FILE.png  write the picture of one frame as PNG (the run ends there without a frame limit)\n"
           "  --screenshot-frame N   the frame to keep (default 60, or the last frame with --exit-after-frames)\n"
           "  --exit-after-frames N  quit after N frames\n"
           "  --bench-frames N       run N frames, print the median update, draw and present times, quit\n"
           "  --demo                 show the built-in demo scene in place of the game\n"
           "  --arena                start in the gun arena (its restart leads into the game)\n"
           "  --demo-crowds N        crowds in the demo scene (default 5)\n"
           "  --tap FRAME:X:Y        press the pointer at (X, Y) in logical screen pixels (the game's screen, 1080 x\n"
           "                         1920 in portrait whatever the window size; origin bottom-left) before frame\n"
           "                         FRAME and release it two frames later; repeatable\n"
           "  --drag FRAME:X:Y:DX:DY:FRAMES\n"
           "                         press at (X, Y) before frame FRAME, move by (DX, DY) over FRAMES frames\n"
           "                         (logical screen pixels, as --tap),\n"
           "                         release the frame after; repeatable\n"
           "  --record FILE          record the session into the replay file FILE, written when the game ends\n"
           "                         (FILE.partial until then); crowd_headless --replay FILE plays it back\n"
           "  --bot                  the headless runner's bot plays (steps a fixed 1/60 s per frame)\n"
           "  --fast-forward S       with --bot: play S seconds of game time before the first frame is drawn\n"
           "                         (a late match for --bench-frames or --screenshot)\n"
           "  --gles                 draw through an OpenGL ES 3.0 context in place of desktop OpenGL 3.3\n"
           "  --help                 this text\n"
           "A screenshot or a benchmark run steps a fixed 1/60 s per frame and runs without waiting.\n";
}
