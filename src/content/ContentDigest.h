#pragma once
#include <cstdint>
#include <filesystem>

// A digest of the level data in a folder: its .json files (the ones the scene builders read), by name and content.
// A replay file keeps it, so that a recording is not played against level data that has changed since.
class ContentDigest {
public:
    // Throws ContentError naming the folder or the file when one cannot be read.
    static uint64_t of(const std::filesystem::path& folder);
};
