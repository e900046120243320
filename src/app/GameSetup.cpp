/*
 * Registers either the demo scene or the game's scenes with the engine and returns the index of
 * the one to load first, leaving the loading to the caller.
 */
#include "app/GameSetup.h"

#include "app/AppOptions.h"
#include "app/DemoScene.h"
#include "content/GameRecording.h"
#include "content/GameSetup.h"
#include "host/core/Engine.h"
#include "host/services/SocialClient.h"

int GameSetup::install(host::Engine& engine, const AppOptions& options) {
    if (options.demo) return installDemo(engine, options.demoCrowds);
    // The arena option picks the scene handed to the set-up; the run begins at the boot scene
    // either way.
    setUpGame(engine, GameContent::defaultFolder(), options.arena ? arenaSceneIndex : gameSceneIndex);
    return bootSceneIndex;
}

host::ReplayHeader GameSetup::replayHeader(const AppOptions& options, uint32_t seed) {
    GameRecording recording;
    recording.program = GameRecording::Program::Window;
    recording.arena = options.arena;
    return recording.header(seed, GameContent::defaultFolder());
}

int GameSetup::installDemo(host::Engine& engine, int crowds) {
    // As the game's start-up does: hiding the window stops game time, showing it again restarts it.
    engine.social().initialize([] {}, [&engine](bool shown) { engine.setTimeScale(shown ? 1.0f : 0.0f); });
    // Holds the crowd count by value, since the builder can run after this function has returned.
    engine.scenes().add(0, [crowds](host::Scene& scene) { DemoScene::build(scene, crowds); });
    return 0;
}
