#pragma once
#include <string>

namespace host {
class Store;
}

// The highest upgrade level the shop sells: from level 31 on, 2 to the power of the level no longer fits a 32-bit
// price whatever the base price.
inline constexpr int highestUpgradeLevel = 31;

// The upgrade level stored under `key` (absent: 0), held to what the shop can reach (0 to highestUpgradeLevel), so
// that a damaged or edited store gives no negative speed, no strike every frame and no free next level.
int storedUpgradeLevel(const host::Store& store, const std::string& key);
