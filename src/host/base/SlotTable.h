#pragma once
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "host/base/SlotId.h"

namespace host {

// Table of values addressed by generational ids (SlotId). A freed slot is reused, last freed first, with a new
// generation, so ids of removed entries are recognised: contains() and find() refuse them, the other accessors
// assert on them.
template <class Value, class Id>
class SlotTable {
public:
    Id insert(Value value) {
        const uint32_t index = takeFreeSlot();
        Slot& slot = slots_[index];
        slot.value.emplace(std::move(value));
        ++live_;
        return Id{index, slot.generation};
    }

    void erase(Id id) {
        assert(contains(id) && "the id is stale or was never issued");
        Slot& slot = slots_[id.index];
        slot.value.reset();
        slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;  // 0 is no generation
        free_.push_back(id.index);
        --live_;
    }

    // Forgets every entry and slot: ids issued so far refer to nothing (a new entry may take one of them again).
    void clear() {
        slots_.clear();
        free_.clear();
        live_ = 0;
    }

    bool contains(Id id) const {
        return id.index < slots_.size() && slots_[id.index].generation == id.generation &&
               slots_[id.index].value.has_value();
    }
    // The entry `id` names, or null when it is stale.
    Value* find(Id id) { return contains(id) ? &*slots_[id.index].value : nullptr; }
    const Value* find(Id id) const { return contains(id) ? &*slots_[id.index].value : nullptr; }

    Value& operator[](Id id) {
        assert(contains(id) && "the id is stale or was never issued");
        return *slots_[id.index].value;
    }
    const Value& operator[](Id id) const {
        assert(contains(id) && "the id is stale or was never issued");
        return *slots_[id.index].value;
    }

    // Live entry in slot `index`, or null.
    Value* findAt(uint32_t index) {
        return index < slots_.size() && slots_[index].value ? &*slots_[index].value : nullptr;
    }
    Value& at(uint32_t index) {
        assert(findAt(index) && "no live entry in this slot");
        return *slots_[index].value;
    }
    const Value& at(uint32_t index) const {
        assert(index < slots_.size() && slots_[index].value && "no live entry in this slot");
        return *slots_[index].value;
    }

    // Slot that the next insert fills.
    uint32_t nextIndex() const { return free_.empty() ? static_cast<uint32_t>(slots_.size()) : free_.back(); }
    // Live entries.
    std::size_t size() const { return live_; }

    // Visits the live entries in slot order.
    template <class Visit>
    void forEach(Visit&& visit) {
        for (Slot& slot : slots_)
            if (slot.value) visit(*slot.value);
    }
    template <class Visit>
    void forEach(Visit&& visit) const {
        for (const Slot& slot : slots_)
            if (slot.value) visit(*slot.value);
    }

private:
    struct Slot {
        std::optional<Value> value;  // empty while the slot is free
        uint32_t generation = 1;     // moved on each time the slot is freed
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
    std::vector<uint32_t> free_;  // indices of free slots, reused last freed first
    std::size_t live_ = 0;
};

}  // namespace host
