#pragma once
#include <filesystem>
#include <vector>

#include "content/CrowdContent.h"
#include "content/EconomyContent.h"
#include "content/GemContent.h"
#include "content/LevelLayout.h"
#include "content/SceneContent.h"

// Everything the game scene is built from, read from a level data folder: layouts.json, crowds.json, scene.json,
// economy.json and gems.json. Reading checks every file completely before anything is built and stops at the first
// problem with one ContentError.
struct GameContent {
    std::vector<LevelLayout> layouts;  // at least two
    CrowdContent crowds;
    SceneContent scene;
    EconomyContent economy;
    GemContent gems;

    static GameContent read(const std::filesystem::path& folder);
    // The repo's content/ folder, used unless a program is told another.
    static std::filesystem::path defaultFolder();
};
