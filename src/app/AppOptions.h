#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/PointerGesture.h"

// What the desktop program was asked to do on its command line.
struct AppOptions {
    struct Parsed;

    int windowWidth = 540;
    int windowHeight = 960;
    std::optional<uint32_t> seed;  // the random generator's seed; from the clock when not given
    std::string dataFolder;        // empty: the default data folder
    std::string screenshotPath;    // empty: no screenshot
    int screenshotFrame = 60;      // the frame whose picture the screenshot keeps
    std::optional<int> exitAfterFrames;
    std::optional<int> benchFrames;  // measure this many frames, print the medians, exit
    bool demo = false;               // the built-in demo scene in place of the game
    bool arena = false;              // the boot scene leads into the gun arena in place of the game scene
    int demoCrowds = 5;
    std::vector<PointerGesture> gestures;  // scripted presses of the pointer, one after the other
    std::string recordPath;                // empty: no recording; else the replay file the session is written to
    bool bot = false;                      // the headless runner's bot plays in place of the pointer
    int fastForwardSeconds = 0;            // game seconds the bot plays before the first frame is drawn
    bool gles = false;                     // an OpenGL ES 3.0 context in place of desktop OpenGL 3.3
    bool showHelp = false;

    // Screenshot, benchmark and bot runs step a fixed frame time and never wait, so that the same command gives the
    // same picture and the measurements exclude idle time.
    bool isScripted() const { return !screenshotPath.empty() || benchFrames || bot; }

    // `arguments` without the program name.
    static Parsed parse(const std::vector<std::string>& arguments);
    static std::string usage();
};

// The result of reading the command line: the options, or one message naming the bad option.
struct AppOptions::Parsed {
    std::optional<AppOptions> options;
    std::string error;
};
