/*
 * Gathers a level data folder's JSON files into one value.
 */
#include "content/GameContent.h"

#include "content/CrowdsFile.h"
#include "content/EconomyFile.h"
#include "content/GemsFile.h"
#include "content/LayoutsFile.h"
#include "content/SceneFile.h"

GameContent GameContent::read(const std::filesystem::path& folder) {
    GameContent content;
    // Has to be read first, because the crowds and gems readers both take the finished layouts as
    // an argument.
    content.layouts = readLayoutsFile(folder / "layouts.json");
    content.crowds = readCrowdsFile(folder / "crowds.json", content.layouts);
    content.scene = readSceneFile(folder / "scene.json");
    content.economy = readEconomyFile(folder / "economy.json");
    content.gems = readGemsFile(folder / "gems.json", content.layouts);
    return content;
}

std::filesystem::path GameContent::defaultFolder() { return CROWD_CONTENT_DIR; }
