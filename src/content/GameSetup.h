#pragma once
#include <filesystem>

#include "content/GameContent.h"

namespace host {
class Engine;
}

// Build indices of the game's scenes.
inline constexpr int bootSceneIndex = 0;
inline constexpr int gameSceneIndex = 1;
inline constexpr int arenaSceneIndex = 2;

// Prepares a fresh engine for the game, the same way for the desktop program, the headless runner and tests: reads
// and checks the level data in `contentFolder` (a ContentError leaves the engine untouched), adds the physics,
// navigation and input modules, names the physics layers, and registers the boot scene, the game scene and the
// gun arena (arena.json). Load the boot scene to start: it starts the services and leads into `launchSceneIndex`, the
// game scene or the gun arena.
void setUpGame(host::Engine& engine, const std::filesystem::path& contentFolder = GameContent::defaultFolder(),
               int launchSceneIndex = gameSceneIndex);
