#pragma once
#include <cstddef>
#include <string>

namespace host {
class Engine;
}

// What a long run watches for growth, taken after each match once the next scene has been loaded: what the scene
// and the engine hold alive, and the process's memory.
struct SoakFigures {
    std::size_t objects = 0;       // scene objects, those kept across loads included
    std::size_t handles = 0;       // live objects and components of the engine's handle table
    std::size_t routines = 0;      // routines running in the scene
    std::size_t delayedCalls = 0;  // delayed calls waiting in the scene
    int navAgents = 0;             // agents walking the navigation crowd
    std::size_t heapBytes = 0;
    long peakResidentKilobytes = 0;

    static SoakFigures of(host::Engine& engine);
    // One line without a line break, for example "stats 3: objects 812, handles 3954, routines 6, delayed calls 2,
    // nav agents 41, heap 21344 KB, peak rss 97220 KB".
    std::string line(int matchNumber) const;
};
