#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "host/core/BindOperation.h"

namespace host {

// Listeners called in the order they were added. Listeners added while the list is being called wait for the
// next call; each is copied before it runs, so that a listener may add to the list it belongs to.
class CallbackList {
public:
    using Listener = std::function<void()>;

    void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    // Binds a component's own operation; skipped once the component is destroyed.
    template <class T>
    void addListener(T& component, void (T::*operation)()) {
        addListener(bindOperation(component, operation));
    }

    void invoke() const {
        invokeWhile([] { return true; });
    }
    // Stops as soon as `stillWanted` (asked after each listener) says no. When it says no, the list is not
    // touched again, so a listener may end the owner of the list if `stillWanted` can tell.
    template <class StillWanted>
    void invokeWhile(StillWanted stillWanted) const {
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Listener listener = listeners_[i];
            listener();
            if (!stillWanted()) return;
        }
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace host
