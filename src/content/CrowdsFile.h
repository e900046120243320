#pragma once
#include <filesystem>
#include <vector>

#include "content/CrowdContent.h"
#include "content/LevelLayout.h"

// Reads crowds.json: the player's crowd and one to six rival crowds, each with its own colour name. Every crowd
// must start inside the walls of every layout in `layouts`, since the crowds stand outside the layouts and
// serve both. Throws ContentError.
CrowdContent readCrowdsFile(const std::filesystem::path& file, const std::vector<LevelLayout>& layouts);
