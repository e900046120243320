/*
 * Reads single values out of parsed JSON and turns any mismatch into an error that says where it
 * is, what was expected and what was found. A field holds a pointer into the document plus the
 * path that led there; operator[] and items() step down and extend both. The readers check before
 * they convert, and they all report through fail(). The vector, point and colour readers share
 * numbers(), which in turn relies on array() for the length.
 */
#include "content/JsonField.h"

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/ContentError.h"

namespace {

constexpr std::size_t shownValueLength = 60;  // longer values are cut in messages

std::string range(float min, float max) {
    return "from " + JsonField::numberText(min) + " to " + JsonField::numberText(max);
}

bool isContainer(const nlohmann::json& value) { return value.is_array() || value.is_object(); }

// `value` for a message, cut to shownValueLength: written out when it holds no arrays or objects, else only its
// size, so that nothing nested is walked.
std::string shownValue(const nlohmann::json& value) {
    // A string, number or boolean iterates as a single element and null as none, so these are
    // written out below. [1, [2]] holds an array and is shown as "of 2 items".
    if (std::ranges::any_of(value, isContainer)) {
        const std::size_t size = value.size();
        return value.is_array() ? "of " + std::to_string(size) + (size == 1 ? " item" : " items")
                                : "of " + std::to_string(size) + (size == 1 ? " member" : " members");
    }
    std::string shown = value.dump();
    if (shown.size() > shownValueLength) shown = shown.substr(0, shownValueLength) + "...";
    return shown;
}

// dump() adds the quotes and escapes, so the names appear as they would be typed in the file.
std::string quotedList(std::span<const std::string_view> names) {
    std::string list;
    for (std::string_view name : names) list += (list.empty() ? "" : ", ") + nlohmann::json(name).dump();
    return list;
}

}  // namespace

JsonField::JsonField(const nlohmann::json* value, std::string file, std::string path)
    : value_(value), file_(std::move(file)), path_(std::move(path)) {}

// A missing member is no error yet: it becomes a field with a null value, and the reader called on
// it fails. If "walls" is missing, asking it for "height" fails at "$.walls" with "an object".
JsonField JsonField::operator[](std::string_view key) const {
    if (!value_ || !value_->is_object()) fail("an object");
    const auto member = value_->find(key);
    const nlohmann::json* found = member == value_->end() ? nullptr : &*member;
    return {found, file_, path_ + "." + std::string(key)};
}

// With a minimum of 2 and "layouts" the message reads "an array of at least 2 layouts"; with 0 an
// empty array passes. The elements point into the parsed array, so the document must outlive them.
std::vector<JsonField> JsonField::items(std::size_t minCount, std::string_view what) const {
    const std::string atLeast = minCount > 0 ? "at least " + std::to_string(minCount) + " " : "";
    const std::string expected = "an array of " + atLeast + std::string(what);
    if (!value_ || !value_->is_array() || value_->size() < minCount) fail(expected);
    std::vector<JsonField> elements;
    for (std::size_t i = 0; i < value_->size(); ++i)
        elements.emplace_back(&(*value_)[i], file_, path_ + "[" + std::to_string(i) + "]");
    return elements;
}

float JsonField::number(float min, float max) const {
    const std::string expected = "a number " + range(min, max);
    if (!value_ || !value_->is_number()) fail(expected);
    const double value = value_->get<double>();
    // Compared as double, before narrowing to float. The negated form also refuses a NaN, for
    // which both comparisons are false.
    if (!(value >= min && value <= max)) fail(expected);
    return static_cast<float>(value);
}

int JsonField::integer(int min, int max) const {
    const std::string expected = "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    // The JSON type decides, not the value: 3 passes, but 3.0 is stored as a floating-point number
    // and is refused.
    if (!value_ || !value_->is_number_integer()) fail(expected);
    // Read wider than int so that 3000000000 is compared as itself and refused, not narrowed
    // first.
    const long long value = value_->get<long long>();
    if (value < min || value > max) fail(expected);
    return static_cast<int>(value);
}

bool JsonField::boolean() const {
    if (!value_ || !value_->is_boolean()) fail("true or false");
    return value_->get<bool>();
}

std::string JsonField::text() const {
    if (!value_ || !value_->is_string()) fail("a string");
    return value_->get<std::string>();
}

// The match is exact, including upper and lower case. Callers map the index to a meaning, so the
// order of `choices` matters; of two equal names the first wins.
std::size_t JsonField::choice(std::span<const std::string_view> choices) const {
    const std::string expected = "one of " + quotedList(choices);
    if (!value_ || !value_->is_string()) fail(expected);
    const auto& name = value_->get_ref<const std::string&>();
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i] == name) return i;
    fail(expected);
}

Vec3 JsonField::vec3(float min, float max) const {
    const std::vector<float> v = numbers(3, min, max, "[x, y, z] with each number " + range(min, max));
    return {v[0], v[1], v[2]};
}

Vec3 JsonField::groundPoint() const {
    constexpr float reach = 1000.0f;  // far beyond any arena
    const std::vector<float> v =
        numbers(2, -reach, reach, "a ground point [x, z] with each number " + range(-reach, reach));
    // The second number is z, not y: [3, -4] becomes (3, 0, -4).
    return {v[0], 0.0f, v[1]};
}

Color JsonField::color() const {
    const std::vector<float> v = numbers(3, 0.0f, 1.0f, "a colour [red, green, blue] with each channel from 0 to 1");
    return {v[0], v[1], v[2]};
}

// A stream prints up to six significant digits without trailing zeros, where std::to_string would
// give 0.250000.
std::string JsonField::numberText(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// The text reads, for example, "a string, found number 5".
void JsonField::fail(const std::string& expected) const {
    throw ContentError(file_, path_, expected + ", found " + found());
}

const nlohmann::json& JsonField::array(std::size_t size, const std::string& expected) const {
    if (!value_ || !value_->is_array() || value_->size() != size) fail(expected);
    return *value_;
}

// A bad element is reported with the path and expectation of the whole array, not with its own
// index.
std::vector<float> JsonField::numbers(std::size_t size, float min, float max, const std::string& expected) const {
    std::vector<float> values;
    for (const nlohmann::json& element : array(size, expected)) {
        if (!element.is_number()) fail(expected);
        const double value = element.get<double>();
        if (!(value >= min && value <= max)) fail(expected);
        values.push_back(static_cast<float>(value));
    }
    return values;
}

// Null `value_` means the member is absent; a JSON null that is present has a value and is named
// by its type.
std::string JsonField::found() const {
    if (!value_) return "nothing (the field is missing)";
    return std::string(value_->type_name()) + " " + shownValue(*value_);
}
