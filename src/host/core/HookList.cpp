/*
 * Keeps hook receivers sorted by order while letting them come and go during a walk. While forEach
 * runs, entries_ keeps its size: a removal nulls its entry and an addition goes to waiting_, until
 * settle tidies up after the outermost walk.
 */
#include "host/core/HookList.h"

#include <algorithm>

namespace host {

void HookList::insertSorted(Entry entry) {
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), entry.order,
                                     [](const Entry& e, uint64_t order) { return e.order < order; });
    entries_.insert(at, entry);
}

void HookList::add(Component* component, uint64_t order) {
    if (walking_ > 0) {
        waiting_.push_back({order, component});
    } else {
        insertSorted({order, component});
    }
}

void HookList::remove(Component* component, uint64_t order) {
    // Searched first, because a component removed and added again within one walk has only a gap
    // in entries_ and its live entry here.
    const auto waitingAt = std::find_if(waiting_.begin(), waiting_.end(),
                                        [component](const Entry& e) { return e.component == component; });
    if (waitingAt != waiting_.end()) {
        waiting_.erase(waitingAt);
        return;
    }
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), order,
                                     [](const Entry& e, uint64_t o) { return e.order < o; });
    // Entries that share an order are told apart by their component.
    for (auto it = at; it != entries_.end() && it->order == order; ++it) {
        if (it->component != component) continue;
        if (walking_ > 0) {
            it->component = nullptr;
            ++gaps_;
        } else {
            entries_.erase(it);
        }
        return;
    }
}

void HookList::settle() {
    if (gaps_ > 0) {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.component; }),
                       entries_.end());
        gaps_ = 0;
    }
    for (const Entry& e : waiting_) insertSorted(e);
    waiting_.clear();
}

}  // namespace host
