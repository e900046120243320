#pragma once
#include <filesystem>

#include "content/ArenaContent.h"

// Reads and checks arena.json: every point on the ground areas, the rivals' roaming bands on ground and clear of
// the walls, a shot that reaches what the ranges see. Throws ContentError at the first problem.
ArenaContent readArenaFile(const std::filesystem::path& file);
