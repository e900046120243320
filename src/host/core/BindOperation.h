#pragma once
#include <functional>

#include "host/core/Ref.h"

namespace host {

// A call of one of a component's own operations through a presence-checked reference: once the component is
// destroyed the call does nothing. Copied with a template, the reference follows into the copy.
template <class T>
std::function<void()> bindOperation(T& component, void (T::*operation)()) {
    const Ref<T> target = component;
    return [target, operation] {
        if (T* present = target.get()) (present->*operation)();
    };
}

}  // namespace host
