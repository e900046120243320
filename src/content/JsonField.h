#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "common/Color.h"
#include "common/Vec3.h"

// Checked reading of one value of a parsed level data file. The value may be missing (a member the file lacks);
// every reader checks presence, type and, where asked, range, and otherwise throws ContentError naming the file,
// this value's JSON path and what was expected there. For the parsers of the content library only.
class JsonField {
public:
    // `value` is null for a missing member; it must outlive the field.
    JsonField(const nlohmann::json* value, std::string file, std::string path);

    // The member `key` of this object; the member itself may be missing.
    JsonField operator[](std::string_view key) const;
    // The elements of this array, which must have at least `minCount`; `what` names one element in the message.
    std::vector<JsonField> items(std::size_t minCount = 0, std::string_view what = "elements") const;

    float number(float min, float max) const;
    int integer(int min, int max) const;
    bool boolean() const;
    std::string text() const;
    // The index in `choices` of this string.
    std::size_t choice(std::span<const std::string_view> choices) const;
    // [x, y, z], each within [min, max].
    Vec3 vec3(float min, float max) const;
    // A point on the ground given as [x, z]: (x, 0, z).
    Vec3 groundPoint() const;
    // [r, g, b], each channel in 0..1.
    Color color() const;

    const std::string& path() const { return path_; }
    // A number as messages show it: 62, 0.25.
    static std::string numberText(float value);
    // Throws the ContentError for this place: `expected`, and what the file has here.
    [[noreturn]] void fail(const std::string& expected) const;

private:
    const nlohmann::json& array(std::size_t size, const std::string& expected) const;
    std::vector<float> numbers(std::size_t size, float min, float max, const std::string& expected) const;
    std::string found() const;

    const nlohmann::json* value_;
    std::string file_;
    std::string path_;
};
