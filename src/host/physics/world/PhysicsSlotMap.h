#pragma once
#include <cassert>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "host/physics/world/PhysicsId.h"

namespace host {

// Table of physics entries addressed by generational handles. Freed slots are reused with a new generation, so
// handles to removed entries are recognised and refused.
template <class Value, class Id>
class PhysicsSlotMap {
public:
    Id insert(Value value) {
        const uint32_t index = takeFreeSlot();
        Slot& slot = slots_[index];
        slot.value.emplace(std::move(value));
        return Id{index, slot.generation};
    }

    void erase(Id id) {
        assert(contains(id) && "physics handle is stale or was never issued");
        Slot& slot = slots_[id.index];
        slot.value.reset();
        slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
        free_.push_back(id.index);
    }

    // Slot that the next insert fills.
    uint32_t nextIndex() const { return free_.empty() ? static_cast<uint32_t>(slots_.size()) : free_.back(); }

    bool contains(Id id) const {
        return id.index < slots_.size() && slots_[id.index].generation == id.generation &&
               slots_[id.index].value.has_value();
    }

    Value& operator[](Id id) {
        assert(contains(id) && "physics handle is stale or was never issued");
        return *slots_[id.index].value;
    }
    const Value& operator[](Id id) const {
        assert(contains(id) && "physics handle is stale or was never issued");
        return *slots_[id.index].value;
    }

    // Live entry in slot `index`, or null.
    Value* find(uint32_t index) {
        return index < slots_.size() && slots_[index].value ? &*slots_[index].value : nullptr;
    }
    Value& at(uint32_t index) {
        assert(find(index) && "no live physics entry in this slot");
        return *slots_[index].value;
    }
    const Value& at(uint32_t index) const {
        assert(index < slots_.size() && slots_[index].value && "no live physics entry in this slot");
        return *slots_[index].value;
    }
    template <class Visit>
    void forEach(Visit&& visit) {
        for (Slot& slot : slots_) {
            if (slot.value) visit(*slot.value);
        }
    }

private:
    struct Slot {
        std::optional<Value> value; // empty while the slot is free
        uint32_t generation = 1;    // bumped each time the slot is freed
    };

    uint32_t takeFreeSlot() {
        if (free_.empty()) {
            slots_.emplace_back();
            return static_cast<uint32_t>(slots_.size() - 1);
        }
        const uint32_t index = free_.back();
        free_.pop_back();
        return index;
    }

    std::vector<Slot> slots_;
    std::vector<uint32_t> free_; // indices of free slots, reused last-freed first
};

} // namespace host
