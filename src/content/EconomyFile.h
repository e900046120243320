#pragma once
#include <filesystem>

#include "content/EconomyContent.h"

// Reads economy.json: the shop's base prices, the power-ups' amounts and durations, and what the spawner places.
// Throws ContentError.
EconomyContent readEconomyFile(const std::filesystem::path& file);
