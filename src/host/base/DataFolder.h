#pragma once
#include <filesystem>
#include <string_view>

namespace host {

class DevLog;

// Where the game keeps the user's data (store file, event log).
class DataFolder {
public:
    // The data folder: `explicitPath` when not empty, else $CROWD_DATA_DIR, else $XDG_DATA_HOME/crowd-game (an
    // absolute XDG_DATA_HOME only), else $HOME/.local/share/crowd-game, else "crowd-game" in the current folder.
    // Empty variables count as unset.
    static std::filesystem::path resolve(std::string_view explicitPath = {});
    // Creates `folder` with its missing parents. Returns false, with a line in `log` if given, when that fails.
    static bool create(const std::filesystem::path& folder, const DevLog* log = nullptr);
};

}  // namespace host
