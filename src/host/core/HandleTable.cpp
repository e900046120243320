/*
 * Creates a table holding its engine's share and empties it when that share ends.
 */
#include "host/core/HandleTable.h"

namespace host {

std::unique_ptr<HandleTable, HandleTable::EngineShare> HandleTable::make() {
    return std::unique_ptr<HandleTable, EngineShare>(new HandleTable());
}

void HandleTable::close() {
    owners_.clear();
    copyInProgress_ = nullptr;
}

}  // namespace host
