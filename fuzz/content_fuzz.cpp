// Feeds each input, as the text of one level data file, to every reader of the game scene's level data. A reader
// may refuse the text with a ContentError; any other exception, a crash or undefined behaviour is a fault of the
// reader. The crowds and gems readers check their points against the repo's own layouts.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/ContentError.h"
#include "content/CrowdsFile.h"
#include "content/EconomyFile.h"
#include "content/GemsFile.h"
#include "content/LayoutsFile.h"
#include "content/SceneFile.h"

namespace {

// A scratch folder of this process holding the file that each input is written to.
class ScratchFile {
public:
    ScratchFile()
        : folder_(std::filesystem::temp_directory_path() / ("crowd-content-fuzz-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(folder_);
    }
    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::filesystem::path& write(const uint8_t* data, std::size_t size) {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return path_;
    }

private:
    std::filesystem::path folder_;
    std::filesystem::path path_ = folder_ / "level-data.json";
};

template <class Read>
void readRefusingOnlyWithContentError(Read read) {
    try {
        read();
    } catch (const ContentError&) {
        // the reader refused the text as it should
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static ScratchFile scratch;
    static const std::vector<LevelLayout> layouts =
        readLayoutsFile(std::filesystem::path(CROWD_CONTENT_DIR) / "layouts.json");
    const std::filesystem::path& file = scratch.write(data, size);
    readRefusingOnlyWithContentError([&] { readLayoutsFile(file); });
    readRefusingOnlyWithContentError([&] { readCrowdsFile(file, layouts); });
    readRefusingOnlyWithContentError([&] { readSceneFile(file); });
    readRefusingOnlyWithContentError([&] { readGemsFile(file, layouts); });
    readRefusingOnlyWithContentError([&] { readEconomyFile(file); });
    return 0;
}
