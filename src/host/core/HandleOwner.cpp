#include "host/core/HandleOwner.h"

#include <vector>

namespace host {
namespace {

struct Slot {
    HandleOwner* owner = nullptr;
    uint32_t generation = 1;
};

struct SlotTable {
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    std::size_t live = 0;
};

SlotTable& table() {
    static SlotTable instance;
    return instance;
}

}  // namespace

Handle HandleRegistry::add(HandleOwner* owner) {
    SlotTable& t = table();
    uint32_t index;
    if (!t.freeSlots.empty()) {
        index = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    t.slots[index].owner = owner;
    ++t.live;
    return {index, t.slots[index].generation};
}

void HandleRegistry::remove(Handle handle) {
    if (!resolve(handle)) return;
    SlotTable& t = table();
    Slot& slot = t.slots[handle.index];
    slot.owner = nullptr;
    if (++slot.generation == 0) slot.generation = 1;  // generation 0 is the null handle
    t.freeSlots.push_back(handle.index);
    --t.live;
}

HandleOwner* HandleRegistry::resolve(Handle handle) {
    const SlotTable& t = table();
    if (handle.isNull() || handle.index >= t.slots.size()) return nullptr;
    const Slot& slot = t.slots[handle.index];
    return slot.generation == handle.generation ? slot.owner : nullptr;
}

std::size_t HandleRegistry::liveCount() { return table().live; }

HandleOwner::HandleOwner() : handle_(HandleRegistry::add(this)) {}
HandleOwner::HandleOwner(const HandleOwner&) : handle_(HandleRegistry::add(this)) {}
HandleOwner::~HandleOwner() { releaseHandle(); }

void HandleOwner::releaseHandle() {
    HandleRegistry::remove(handle_);
}

}  // namespace host
