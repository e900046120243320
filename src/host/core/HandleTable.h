#pragma once
#include <cstddef>
#include <memory>

#include "host/base/Handle.h"
#include "host/base/SlotTable.h"

namespace host {

class CloneContext;
class HandleOwner;

// The slot table behind one engine's Refs: resolves a handle to its owner, or null once the owner is removed. It
// also knows the template copy in progress in its engine, to which the Refs copied meanwhile report.
//
// Lifetime: Refs may outlive their engine (a static game field holding one), so each Ref holds a share of its table;
// the engine closes the table when it ends, after which every handle misses, and the table goes with its last share.
// Shares are counted without atomics: a table is used from its engine's game-loop thread only.
class HandleTable {
public:
    // Frees the table when its engine's share is dropped, closing it first.
    struct EngineShare {
        void operator()(HandleTable* table) const {
            table->close();
            table->release();
        }
    };
    // A new table with one share: the engine's.
    static std::unique_ptr<HandleTable, EngineShare> make();

    HandleTable(const HandleTable&) = delete;
    HandleTable& operator=(const HandleTable&) = delete;

    void retain() { ++shares_; }
    void release() {
        if (--shares_ == 0) delete this;
    }

    Handle add(HandleOwner* owner) { return owners_.insert(owner); }
    // Removes the handle's owner; a handle that is already missing is left alone.
    void remove(Handle handle) {
        if (owners_.contains(handle)) owners_.erase(handle);
    }
    HandleOwner* resolve(Handle handle) const {
        HandleOwner* const* owner = owners_.find(handle);
        return owner ? *owner : nullptr;
    }
    std::size_t liveCount() const { return owners_.size(); }

    // The copy of a template under way, or null; CloneContext sets and restores it.
    CloneContext* copyInProgress() const { return copyInProgress_; }
    void setCopyInProgress(CloneContext* context) { copyInProgress_ = context; }

private:
    HandleTable() = default;
    ~HandleTable() = default;
    // Forgets every slot: from now on every handle misses.
    void close();

    SlotTable<HandleOwner*, Handle> owners_;
    CloneContext* copyInProgress_ = nullptr;
    std::size_t shares_ = 1;
};

}  // namespace host
