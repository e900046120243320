#include "content/GameSetup.h"

#include <memory>

#include "content/GameLayers.h"
#include "content/GameSceneBuilder.h"
#include "host/Engine.h"
#include "host/InputModule.h"
#include "host/NavigationModule.h"
#include "host/PhysicsModule.h"
#include "match/SDKInit.h"

namespace {

// The boot scene: the service start-up, which leads into the game scene.
void buildBootScene(host::Scene& scene) { scene.createObject("SDKInit").addComponent<SDKInit>(); }

}  // namespace

void setUpGame(host::Engine& engine, const std::filesystem::path& contentFolder) {
    GameContent content = GameContent::read(contentFolder);
    auto& physics = engine.addModule(std::make_unique<host::PhysicsModule>());
    GameLayers::configure(physics.layers());
    engine.addModule(std::make_unique<host::NavigationModule>());
    host::InputModule::install(engine);
    engine.scenes().add(bootSceneIndex, buildBootScene);
    engine.scenes().add(gameSceneIndex, [content = std::move(content)](host::Scene& scene) {
        GameSceneBuilder::build(scene, content);
    });
}
