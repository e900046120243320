#pragma once
#include <cstdint>
#include <vector>

namespace host {

class Component;

// Components that receive one per-frame hook, kept in update order. Safe against additions and
// removals while it is being walked: removals leave a gap, additions wait until the walk ends.
class HookList {
public:
    void add(Component* component, uint64_t order);
    void remove(Component* component, uint64_t order);

    template <class F>
    void forEach(F&& call) {
        ++walking_;
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (Component* c = entries_[i].component) call(*c);
        --walking_;
        if (walking_ == 0) settle();
    }
    std::size_t size() const { return entries_.size() - gaps_ + waiting_.size(); }

private:
    struct Entry {
        uint64_t order;
        Component* component;
    };
    void insertSorted(Entry entry);
    void settle();

    std::vector<Entry> entries_;
    std::vector<Entry> waiting_;
    std::size_t gaps_ = 0;
    int walking_ = 0;
};

}  // namespace host
