#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/input/Keyboard.h"
#include "host/replay/ReplayEvent.h"

namespace host {

// The text of a replay file, shared by its writer and its reader. Lines end in '\n'; words are separated by one
// space:
//
//   crowd-replay 4                   the magic line with the format version
//   content <16 hex digits>          digest of the level data
//   seed <n>                         the random generator's seed
//   screen <width> <height>          the logical screen at the start
//   setting <name> <value>           zero or more run settings of the recording program
//   store <key> <value>              zero or more store keys, the key percent-escaped
//   frames
//   f <n> <seconds> <event>...       one line per frame, numbered from 1
//   state <frames> <16 hex digits>   after every 60th frame: the game's state then (StateDigest)
//   check <frames> <16 hex digits>   after every 60th frame
//   end <frames> <16 hex digits>     the last line
//
// Events: down:X,Y move:X,Y up:X,Y (logical pixels), key-down:NAME key-up:NAME, hidden, shown, screen:WxH. Numbers
// are written in their shortest exact decimal form. A check or end line carries the number of frame lines before
// it and the 64-bit FNV-1a hash of every byte before it, so that a damaged or cut-short file is told apart.
//
// The version also goes up when the same inputs no longer play the same game, so that an older recording is
// refused at once rather than played until it drifts; `oldestVersion` is the oldest one this program still plays the
// same. Version 2: rivals steer round each other and walls only when some are near them. Version 3: state lines.
// Version 4: a chased target is planned for again once it has moved half a unit, and steering round others refines
// its velocity in 3 passes.
class ReplayFormat {
public:
    static constexpr int version = 4;
    static constexpr int oldestVersion = 4;
    static constexpr std::string_view magicWord = "crowd-replay";
    static constexpr std::string_view magicLine = "crowd-replay 4";
    static constexpr int framesPerCheck = 60;

    // Whether the line after frame `frames` (counted from 1) is a check line, with a state line before it.
    static constexpr bool isCheckedFrame(uint64_t frames) { return frames % framesPerCheck == 0; }
    // The versions this program reads, as a message names them: "version 4", "versions 3 and 4", "versions 2 to 4".
    static std::string versionsRead();

    static std::string number(float value);
    static std::string number(double value);
    static std::optional<float> floatIn(std::string_view text);
    static std::optional<double> doubleIn(std::string_view text);
    static std::optional<uint64_t> wholeIn(std::string_view text);
    static std::string hex(uint64_t value);
    static std::optional<uint64_t> hexIn(std::string_view text);
    // A logical screen size, both sides from 1 to 65536.
    static std::optional<ScreenResize> screenSizeIn(std::string_view width, std::string_view height);

    // Store keys may hold any bytes: those outside '!'..'~', and '%', are written as %XX.
    static std::string escape(std::string_view key);
    static std::optional<std::string> unescape(std::string_view text);
    // A setting's name and value as the file can hold them.
    static bool isSettingName(std::string_view name);
    static bool isSettingValue(std::string_view value);

    static std::string_view nameOf(Key key);
    static std::optional<Key> keyNamed(std::string_view name);

    static std::string token(const ReplayEvent& event);
    static std::optional<ReplayEvent> eventIn(std::string_view token);
};

}  // namespace host
