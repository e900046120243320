#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// What a recording keeps of how its session was set up: everything the game reads at the start that does not
// follow from the input.
struct ReplayHeader {
    // A run setting of the program that recorded the session (its first scene, its match count, ...).
    struct Setting {
        std::string name;   // lower-case letters, digits and '-'
        std::string value;  // printable, without spaces
        int line = 0;       // where the reader found it, for messages; 0 when not read from a file

        bool operator==(const Setting& other) const { return name == other.name && value == other.value; }
    };
    // One key of the persistent store and its value.
    struct StoreEntry {
        std::string key;
        int value = 0;
        bool operator==(const StoreEntry&) const = default;
    };

    uint64_t contentDigest = 0;  // of the level data the session was played with
    uint32_t seed = 0;           // of the engine's random generator
    int screenWidth = 1080;      // the logical screen when the session started
    int screenHeight = 1920;
    std::vector<Setting> settings;
    std::vector<StoreEntry> store;  // every key the store held when the session started

    // The setting called `name`, or null.
    const Setting* setting(std::string_view name) const {
        for (const Setting& candidate : settings)
            if (candidate.name == name) return &candidate;
        return nullptr;
    }

    bool operator==(const ReplayHeader&) const = default;
};

}  // namespace host
