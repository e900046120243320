// The desktop program: reads the options, opens the window and runs the game until it is closed.
#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/AppServices.h"
#include "app/GameApp.h"
#include "app/GameSetup.h"
#include "app/SdlPlatform.h"
#include "host/base/DataFolder.h"
#include "host/base/Random.h"
#include "host/core/Engine.h"
#include "host/replay/ReplayRecorder.h"

namespace {

constexpr const char* fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The cast to 32 bits keeps the low, fast-changing part of the clock count, so starts a moment
// apart normally get different seeds.
uint32_t seedFromClock() { return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()); }

int play(const AppOptions& options) {
    AppServices services(host::DataFolder::resolve(options.dataFolder));
    SdlPlatform platform("Era Crowds", options.windowWidth, options.windowHeight, fontPath,
                         options.gles ? SdlPlatform::GraphicsApi::OpenGlEs30 : SdlPlatform::GraphicsApi::OpenGl33);
    host::Engine engine;
    services.installInto(engine);
    // Held in one variable because the generator and the replay header must carry the same number,
    // including when it came from the clock.
    const uint32_t seed = options.seed.value_or(seedFromClock());
    // Seeding comes before GameSetup::install, so whatever is drawn from there on follows the
    // seeded sequence.
    engine.random().seed(seed);
    const int firstScene = GameSetup::install(engine, options);
    GameApp app(platform, engine, options);
    app.showNotice(services.storeNotice());
    // Declared after the engine and the app, it is destroyed before them.
    std::optional<host::ReplayRecorder> recorder;  // started once the window has given the screen its size
    if (!options.recordPath.empty())
        app.record(recorder.emplace(engine, options.recordPath, GameSetup::replayHeader(options, seed)));
    // The recorder is attached before this call, so the recording is already in place when the
    // first scene loads.
    engine.loadSceneNow(firstScene);
    const int exitCode = app.run();
    // Reached only when run() returns normally; an exception goes straight to the handler in main.
    if (recorder) recorder->finish();
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    const AppOptions::Parsed parsed = AppOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
    // Exit code 2 marks a bad command line, apart from 1 for an exception during play.
    if (!parsed.options) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options->showHelp) {
        std::fputs(AppOptions::usage().c_str(), stdout);
        return 0;
    }
    try {
        return play(*parsed.options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "crowd_game: %s\n", e.what());
        return 1;
    }
}
