#pragma once
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "host/replay/Replay.h"

// What a replay file of the game keeps about its run besides the input, written as the file's settings: the
// program that recorded it, whether it started in the gun arena and, for a headless run, its match count, time
// bound and whether it printed figures after each match (which changes the frames it runs). Both programs write
// it; the headless runner reads it back to play the file.
struct GameRecording {
    enum class Program { Headless, Window };

    Program program = Program::Headless;
    bool arena = false;
    int matches = 1;                 // headless runs
    double maxMatchSeconds = 600.0;  // headless runs
    bool stats = false;              // headless runs: figures after each match (the last one plays on to a load)

    std::vector<host::ReplayHeader::Setting> settings() const;
    // The header of a recording of this run with `seed`, played with the level data in `contentFolder`.
    host::ReplayHeader header(uint32_t seed, const std::filesystem::path& contentFolder) const;

    // Reads the settings of `replay`, read from `file`, and checks that it was recorded with the level data in
    // `contentFolder`. Throws host::ReplayError naming the file and what does not fit.
    static GameRecording of(const host::Replay& replay, std::string_view file,
                            const std::filesystem::path& contentFolder);
};
