#pragma once
#include <filesystem>
#include <vector>

#include "content/GemContent.h"
#include "content/LevelLayout.h"

// Reads gems.json: the credit range and flight speed of picked-up gems, and the gem launches, each in a layout of
// `layouts` named by its name with all its points inside that layout's walls. Throws ContentError.
GemContent readGemsFile(const std::filesystem::path& file, const std::vector<LevelLayout>& layouts);
