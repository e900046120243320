/*
 * Picks the data folder from an explicit path or the environment, first match first, and creates
 * it on request. Resolving touches no files, so the result need not exist until create() has run.
 */
#include "host/base/DataFolder.h"

#include "host/base/DevLog.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace host {

namespace {

constexpr std::string_view kGameFolderName = "crowd-game";

// The value of an environment variable, or nothing when it is unset or empty.
std::optional<std::filesystem::path> environmentPath(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

}  // namespace

std::filesystem::path DataFolder::resolve(std::string_view explicitPath) {
    if (!explicitPath.empty()) {
        return std::filesystem::path(explicitPath);
    }
    if (auto chosen = environmentPath("CROWD_DATA_DIR")) {
        return *chosen;
    }
    // A relative XDG_DATA_HOME is passed over, and the search goes on with HOME. CROWD_DATA_DIR is
    // taken as it stands, with no folder name added.
    if (auto dataHome = environmentPath("XDG_DATA_HOME"); dataHome && dataHome->is_absolute()) {
        return *dataHome / kGameFolderName;
    }
    if (auto home = environmentPath("HOME")) {
        return *home / ".local" / "share" / kGameFolderName;
    }
    return std::filesystem::path(kGameFolderName);
}

bool DataFolder::create(const std::filesystem::path& folder, const DevLog* log) {
    std::error_code error;
    // An existing folder sets no error, so repeated calls succeed.
    std::filesystem::create_directories(folder, error);
    if (error) {
        if (log) log->write("Data folder '" + folder.string() + "' cannot be created (" + error.message() + ").");
        return false;
    }
    return true;
}

}  // namespace host
