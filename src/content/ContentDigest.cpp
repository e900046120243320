/*
 * Folds each JSON file's name, size and raw bytes into one running hash, in sorted order.
 */
#include "content/ContentDigest.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "common/Fnv1a.h"
#include "content/ContentError.h"

namespace {

// Subfolders are not searched, and the extension must match exactly.
std::vector<std::filesystem::path> jsonFilesIn(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error)
        throw ContentError(folder.string(), "$",
                           "a level data folder, found one that cannot be read (" + error.message() + ")");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : entries)
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting gives the same files the same digest.
    std::sort(files.begin(), files.end());
    return files;
}

std::string contentOf(const std::filesystem::path& file) {
    // Binary mode keeps line endings untranslated.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string(), "$", "a readable file, found one that cannot be read");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

uint64_t ContentDigest::of(const std::filesystem::path& folder) {
    Fnv1a hash;
    for (const std::filesystem::path& file : jsonFilesIn(folder)) {
        const std::string bytes = contentOf(file);
        // Without the folder's path, moving the data does not change the digest.
        hash.add(file.filename().string());
        // Marks where name and content meet: a 12-byte "a.json" adds its name, a zero byte, "12",
        // a zero byte, then its bytes.
        hash.add(std::string(1, '\0') + std::to_string(bytes.size()) + '\0');
        hash.add(bytes);
    }
    return hash.value();
}
