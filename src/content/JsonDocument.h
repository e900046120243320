#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "content/JsonField.h"

// A level data file, read and parsed whole. Throws ContentError when the file cannot be read, is larger than
// maximumFileBytes, is not valid JSON (a NUL byte anywhere included) or nests deeper than maximumDepth. For the
// parsers of the content library only.
class JsonDocument {
public:
    static constexpr std::uintmax_t maximumFileBytes = std::uintmax_t{16} << 20;
    static constexpr std::size_t maximumDepth = 64;  // arrays and objects within each other

    explicit JsonDocument(const std::filesystem::path& file);
    ~JsonDocument();
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    // The whole document, at the JSON path "$".
    JsonField root() const;

private:
    std::string file_;
    std::unique_ptr<nlohmann::json> value_;
};
