#include "host/core/HandleTable.h"

namespace host {

std::unique_ptr<HandleTable, HandleTable::EngineShare> HandleTable::make() {
    return std::unique_ptr<HandleTable, EngineShare>(new HandleTable());
}

void HandleTable::close() {
    slots_.clear();
    freeSlots_.clear();
    live_ = 0;
    copyInProgress_ = nullptr;
}

Handle HandleTable::add(HandleOwner* owner) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].owner = owner;
    ++live_;
    return {index, slots_[index].generation};
}

void HandleTable::remove(Handle handle) {
    if (!resolve(handle)) return;
    Slot& slot = slots_[handle.index];
    slot.owner = nullptr;
    if (++slot.generation == 0) slot.generation = 1;  // generation 0 is the null handle
    freeSlots_.push_back(handle.index);
    --live_;
}

HandleOwner* HandleTable::resolve(Handle handle) const {
    if (handle.isNull() || handle.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[handle.index];
    return slot.generation == handle.generation ? slot.owner : nullptr;
}

}  // namespace host
