/*
 * Raises a low level to 1 on reading and leaves the store unchanged.
 */
#include "match/LevelNumber.h"

#include <algorithm>

#include "common/StoredKeys.h"
#include "host/store/Store.h"

int storedLevelNumber(const host::Store& store) { return std::max(store.getInt(storedKeys::level, 1), 1); }
