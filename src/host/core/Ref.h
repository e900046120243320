#pragma once
#include <cassert>
#include <type_traits>

#include "host/core/HandleOwner.h"

namespace host {

// Untyped part of a presence-checked reference. Copies made while a template is being copied
// are recorded, so that references into the copied hierarchy can be pointed at the copy.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(Handle h) : handle_(h) {}
    RefBase(const RefBase& other);
    RefBase& operator=(const RefBase& other) = default;
    ~RefBase();

    Handle handle() const { return handle_; }
    // True while the referenced object or component exists.
    bool present() const { return HandleRegistry::resolve(handle_) != nullptr; }
    void reset() { handle_ = {}; }
    void retarget(Handle h) { handle_ = h; }

protected:
    HandleOwner* owner() const { return HandleRegistry::resolve(handle_); }

private:
    Handle handle_;
};

// A presence-checked handle to a scene object or component. Tests false once its target is removed;
// dereferencing a missing handle is a programming error caught by an assertion.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target ? target->handle() : Handle{}) {}
    Ref(T& target) : RefBase(target.handle()) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : RefBase(other) {}

    explicit operator bool() const { return present(); }
    // The target, or null when missing.
    T* get() const { return static_cast<T*>(owner()); }
    T& operator*() const { return checked(); }
    T* operator->() const { return &checked(); }
    bool operator==(const Ref& other) const { return handle() == other.handle(); }

private:
    T& checked() const {
        T* target = get();
        assert(target && "dereferenced a missing Ref");
        return *target;
    }
};

}  // namespace host
