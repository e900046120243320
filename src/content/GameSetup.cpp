/*
 * Prepares an engine for the game: loads the level data, adds physics, navigation and input, and
 * registers the boot, game and arena scenes under their indices.
 */
#include "content/GameSetup.h"

#include <memory>

#include "content/ArenaFile.h"
#include "content/ArenaLayers.h"
#include "content/ArenaSceneBuilder.h"
#include "content/GameLayers.h"
#include "content/GameSceneBuilder.h"
#include "host/core/Engine.h"
#include "host/input/InputModule.h"
#include "host/navigation/NavigationModule.h"
#include "host/physics/PhysicsModule.h"
#include "match/SDKInit.h"

namespace {

// The boot scene: the service start-up, which leads into the launch scene.
void buildBootScene(host::Scene& scene, int launchSceneIndex) {
    scene.createObject("SDKInit").addComponent<SDKInit>().launchSceneIndex = launchSceneIndex;
}

}  // namespace

void setUpGame(host::Engine& engine, const std::filesystem::path& contentFolder, int launchSceneIndex) {
    // Both reads come before the engine is touched, so a file that fails to load leaves it without
    // half of its modules or scenes.
    GameContent content = GameContent::read(contentFolder);
    ArenaContent arena = readArenaFile(contentFolder / "arena.json");
    auto& physics = engine.addModule(std::make_unique<host::PhysicsModule>());
    GameLayers::configure(physics.layers());
    ArenaLayers::configure(physics.layers());
    engine.addModule(std::make_unique<host::NavigationModule>(engine));
    host::InputModule::install(engine);
    engine.scenes().add(bootSceneIndex,
                        [launchSceneIndex](host::Scene& scene) { buildBootScene(scene, launchSceneIndex); });
    // The content is moved into the builder, which owns it from then on and only reads it, so the
    // scene can be built again without going back to the files.
    engine.scenes().add(gameSceneIndex, [content = std::move(content)](host::Scene& scene) {
        GameSceneBuilder::build(scene, content);
    });
    engine.scenes().add(arenaSceneIndex,
                        [arena = std::move(arena)](host::Scene& scene) { ArenaSceneBuilder::build(scene, arena); });
}
