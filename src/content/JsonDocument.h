#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "content/JsonField.h"

// A level data file, read and parsed whole. Throws ContentError when the file cannot be read or is not valid
// JSON. For the parsers of the content library only.
class JsonDocument {
public:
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
