/*
 * Takes a slot in a handle table on joining and gives it back on destruction, so later lookups
 * miss.
 */
#include "host/core/HandleOwner.h"

#include <cassert>

#include "host/core/HandleTable.h"

namespace host {

HandleOwner::HandleOwner(const HandleOwner&) {}

HandleOwner::~HandleOwner() {
    if (table_) table_->remove(handle_);
}

void HandleOwner::joinTable(HandleTable& table) {
    assert(!table_ && "a handle owner joins one table once");
    table_ = &table;
    handle_ = table.add(this);
}

}  // namespace host
