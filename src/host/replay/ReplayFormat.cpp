/*
 * Turns the values and events of a replay file into text and back. Writing goes from an event to
 * one token without spaces; reading splits a token at its first colon, picks a parser by the word
 * before it and hands down the rest. Every parser returns nullopt on text it can't take in full,
 * and callers pass that up, so a damaged token never yields a partial event. The functions share
 * no state beyond constant tables.
 */
#include "host/replay/ReplayFormat.h"

#include <array>
#include <charconv>
#include <cmath>

namespace host {

namespace {

// In the order of Key.
constexpr std::array<std::string_view, 35> keyNames{
    "A", "B", "C",     "D",     "E",      "F",   "G",         "H",    "I",     "J",  "K",   "L",
    "M", "N", "O",     "P",     "Q",      "R",   "S",         "T",    "U",     "V",  "W",   "X",
    "Y", "Z", "Space", "Enter", "Escape", "Tab", "Backspace", "Left", "Right", "Up", "Down"};
// Relies on Down being the last key. It checks the count only: a key's value is its index here, so
// a reordered enum would still compile but change the names.
static_assert(keyNames.size() == static_cast<std::size_t>(Key::Down) + 1, "a name for every key");

constexpr std::string_view hexDigits = "0123456789abcdef";

// Without a precision, to_chars writes the fewest digits that read back as the same value. 64
// characters are ample for a float or double in that form, so the result's error code is not
// looked at.
template <class Number>
std::string shortest(Number value) {
    std::array<char, 64> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return {text.data(), result.ptr};
}

// Accepts only a number that fills the whole text. "12x" stops at the x, so result.ptr falls short
// of end; a leading space or plus sign, or a value out of range, fails as well.
template <class Number>
std::optional<Number> numberIn(std::string_view text, int base = 10) {
    Number value{};
    const char* end = text.data() + text.size();
    std::from_chars_result result{};
    // The floating-point from_chars takes a format where the integer one takes a base, so the two
    // calls can't be merged.
    if constexpr (std::is_floating_point_v<Number>)
        result = std::from_chars(text.data(), end, value);
    else
        result = std::from_chars(text.data(), end, value, base);
    if (text.empty() || result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

// Splits at the first comma; in "1,2,3" the second part is "2,3", which floatIn refuses.
std::optional<Vec2> pointIn(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<float> x = ReplayFormat::floatIn(text.substr(0, comma));
    const std::optional<float> y = ReplayFormat::floatIn(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return Vec2{*x, *y};
}

std::optional<ScreenResize> sizeIn(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    return ReplayFormat::screenSizeIn(text.substr(0, cross), text.substr(cross + 1));
}

// The default covers PointerUp; inputToken handles the key events before calling this.
std::string_view pointerWord(InputEvent::Type type) {
    switch (type) {
        case InputEvent::Type::PointerDown: return "down";
        case InputEvent::Type::PointerMove: return "move";
        default: return "up";
    }
}

std::string inputToken(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::KeyDown: return "key-down:" + std::string(ReplayFormat::nameOf(event.key));
        case InputEvent::Type::KeyUp: return "key-up:" + std::string(ReplayFormat::nameOf(event.key));
        default:
            return std::string(pointerWord(event.type)) + ":" + ReplayFormat::number(event.position.x) + "," +
                   ReplayFormat::number(event.position.y);
    }
}

std::optional<InputEvent> pointerIn(InputEvent::Type type, std::string_view text) {
    const std::optional<Vec2> point = pointIn(text);
    if (!point) return std::nullopt;
    return InputEvent{type, *point, {}};
}

std::optional<InputEvent> keyIn(InputEvent::Type type, std::string_view text) {
    const std::optional<Key> key = ReplayFormat::keyNamed(text);
    if (!key) return std::nullopt;
    return InputEvent{type, {}, *key};
}

std::optional<InputEvent> inputIn(std::string_view word, std::string_view text) {
    if (word == "down") return pointerIn(InputEvent::Type::PointerDown, text);
    if (word == "move") return pointerIn(InputEvent::Type::PointerMove, text);
    if (word == "up") return pointerIn(InputEvent::Type::PointerUp, text);
    if (word == "key-down") return keyIn(InputEvent::Type::KeyDown, text);
    if (word == "key-up") return keyIn(InputEvent::Type::KeyUp, text);
    return std::nullopt;
}

}  // namespace

std::string ReplayFormat::versionsRead() {
    const std::string newest = std::to_string(version);
    // With both versions at 4 this gives "version 4"; "and" is used only for two neighbouring
    // versions.
    if (oldestVersion == version) return "version " + newest;
    const char* between = oldestVersion + 1 == version ? " and " : " to ";
    return "versions " + std::to_string(oldestVersion) + between + newest;
}

std::string ReplayFormat::number(float value) { return shortest(value); }
std::string ReplayFormat::number(double value) { return shortest(value); }

std::optional<float> ReplayFormat::floatIn(std::string_view text) {
    const std::optional<float> value = numberIn<float>(text);
    // from_chars also reads "inf" and "nan", which must not reach a position or a time.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<double> ReplayFormat::doubleIn(std::string_view text) {
    const std::optional<double> value = numberIn<double>(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<uint64_t> ReplayFormat::wholeIn(std::string_view text) { return numberIn<uint64_t>(text); }

std::string ReplayFormat::hex(uint64_t value) {
    std::string text(16, '0');
    // Fills from the last digit backwards, four bits at a time, leaving leading zeros: 0x1F ends
    // in "001f" and is still 16 characters long.
    for (int i = 15; i >= 0; --i, value >>= 4) text[static_cast<std::size_t>(i)] = hexDigits[value & 0xF];
    return text;
}

std::optional<uint64_t> ReplayFormat::hexIn(std::string_view text) {
    // from_chars would take capitals and shorter text too; this check leaves each value a single
    // spelling. Sixteen digits always fit in 64 bits.
    if (text.size() != 16 || text.find_first_not_of(hexDigits) != std::string_view::npos) return std::nullopt;
    return numberIn<uint64_t>(text, 16);
}

std::optional<ScreenResize> ReplayFormat::screenSizeIn(std::string_view width, std::string_view height) {
    constexpr uint64_t largest = 1 << 16;
    const auto side = [](std::string_view text) {
        const std::optional<uint64_t> value = wholeIn(text);
        // 0 stands for a side that is missing, malformed or too large; since 0 is no valid size,
        // the check below catches them all. 65536 passes, 65537 does not.
        return value && *value > 0 && *value <= largest ? static_cast<int>(*value) : 0;
    };
    const ScreenResize size{side(width), side(height)};
    if (size.width == 0 || size.height == 0) return std::nullopt;
    return size;
}

// Spaces separate words and '\n' ends lines, so neither may appear raw in a key, and '%' is
// escaped because it starts an escape: "a b%" becomes "a%20b%25".
std::string ReplayFormat::escape(std::string_view key) {
    std::string text;
    for (const char character : key) {
        // As a signed char, a byte from 0x80 up would be negative and give a wrong index into
        // hexDigits.
        const auto byte = static_cast<unsigned char>(character);
        if (byte > ' ' && byte < 0x7F && byte != '%') {
            text += character;
        } else {
            text += '%';
            text += hexDigits[byte >> 4];
            text += hexDigits[byte & 0xF];
        }
    }
    return text;
}

// Reverses escape. Characters other than '%' are taken as they stand, even those escape would have
// encoded.
std::optional<std::string> ReplayFormat::unescape(std::string_view text) {
    std::string key;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            key += text[i];
            continue;
        }
        // At the end of the text substr returns fewer than two characters, so a cut-off "%2" is
        // refused below. Once the digits are checked, numberIn can't fail and its result is
        // dereferenced directly.
        const std::string_view digits = text.substr(i + 1, 2);
        if (digits.size() != 2 || digits.find_first_not_of(hexDigits) != std::string_view::npos) return std::nullopt;
        key += static_cast<char>(*numberIn<uint64_t>(digits, 16));
        i += 2;
    }
    return key;
}

bool ReplayFormat::isSettingName(std::string_view name) {
    return !name.empty() && name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") == std::string_view::npos;
}

// Values are written without escaping, so a space or control character would break the line into
// other words.
bool ReplayFormat::isSettingValue(std::string_view value) {
    if (value.empty()) return false;
    for (const char character : value)
        if (static_cast<unsigned char>(character) <= ' ' || static_cast<unsigned char>(character) >= 0x7F) return false;
    return true;
}

// Unchecked index: the key must be one of the enum's own values.
std::string_view ReplayFormat::nameOf(Key key) { return keyNames[static_cast<std::size_t>(key)]; }

// Case matters: "A" is found, "a" is not.
std::optional<Key> ReplayFormat::keyNamed(std::string_view name) {
    for (std::size_t i = 0; i < keyNames.size(); ++i)
        if (keyNames[i] == name) return static_cast<Key>(i);
    return std::nullopt;
}

std::string ReplayFormat::token(const ReplayEvent& event) {
    if (const auto* input = std::get_if<InputEvent>(&event)) return inputToken(*input);
    if (const auto* visibility = std::get_if<VisibilityChange>(&event)) return visibility->shown ? "shown" : "hidden";
    // The last alternative left; a new event type needs its own branch above, or std::get throws.
    const auto& size = std::get<ScreenResize>(event);
    return "screen:" + std::to_string(size.width) + "x" + std::to_string(size.height);
}

std::optional<ReplayEvent> ReplayFormat::eventIn(std::string_view token) {
    // These two carry no data and no colon, so they are matched before the split.
    if (token == "shown") return VisibilityChange{true};
    if (token == "hidden") return VisibilityChange{false};
    const std::size_t colon = token.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view word = token.substr(0, colon);
    const std::string_view rest = token.substr(colon + 1);
    // For "screen:1280x720" the rest is "1280x720", which sizeIn cuts at the 'x'.
    if (word == "screen") {
        if (const std::optional<ScreenResize> size = sizeIn(rest)) return *size;
        return std::nullopt;
    }
    if (const std::optional<InputEvent> input = inputIn(word, rest)) return *input;
    return std::nullopt;
}

}  // namespace host
