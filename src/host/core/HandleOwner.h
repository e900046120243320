#pragma once
#include "host/base/Handle.h"

namespace host {

class HandleTable;

// Base of everything a Ref can point at: holds a handle in its engine's table from joining it until it goes, which
// is before its engine ends (the scene owns every object and component).
class HandleOwner {
public:
    virtual ~HandleOwner();
    HandleOwner(const HandleOwner&);  // a copy has no handle until it joins a table of its own
    HandleOwner& operator=(const HandleOwner&) = delete;

    // Null until the owner has joined a table.
    Handle handle() const { return handle_; }
    HandleTable* handleTable() const { return table_; }

protected:
    HandleOwner() = default;
    explicit HandleOwner(HandleTable& table) { joinTable(table); }
    // Takes a handle in `table`; an owner joins one table once.
    void joinTable(HandleTable& table);

private:
    Handle handle_;
    HandleTable* table_ = nullptr;
};

}  // namespace host
