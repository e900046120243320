/*
 * Reads an upgrade's level, so a stored 40 comes back as 31.
 */
#include "economy/UpgradeLevel.h"

#include <algorithm>

#include "host/store/Store.h"

int storedUpgradeLevel(const host::Store& store, const std::string& key) {
    return std::clamp(store.getInt(key, 0), 0, highestUpgradeLevel);
}
