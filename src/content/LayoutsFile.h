#pragma once
#include <filesystem>
#include <vector>

#include "content/LevelLayout.h"

// Reads layouts.json: the level layouts of the game scene, at least two. Layout i must hold the rivals' wander
// square of its parity (62 for even, 36 for odd indices) inside its walls, and everything placed in it must stand
// inside the walls. Throws ContentError.
std::vector<LevelLayout> readLayoutsFile(const std::filesystem::path& file);

class JsonField;
// Reads the "look" object of a play area (layouts.json and arena.json alike).
GroundLook readGroundLook(const JsonField& field);
