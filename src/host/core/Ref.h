#pragma once
#include <cassert>
#include <cstddef>
#include <type_traits>

#include "host/core/HandleOwner.h"
#include "host/core/HandleTable.h"

namespace host {

// Untyped part of a presence-checked reference: a handle and a share of the table of the engine it belongs to (see
// HandleTable for why a share). Copies made,
// by construction or assignment, while a template is being copied in that engine are recorded, so that references
// into the copied hierarchy can be pointed at the copy.
class RefBase {
public:
    RefBase() = default;
    RefBase(const RefBase& other);
    RefBase& operator=(const RefBase& other);
    ~RefBase();

    Handle handle() const { return handle_; }
    // True while the referenced object or component exists.
    bool present() const { return owner() != nullptr; }
    void reset() { handle_ = {}; }
    void retarget(Handle h) { handle_ = h; }

protected:
    explicit RefBase(const HandleOwner* target)
        : handle_(target ? target->handle() : Handle{}), table_(target ? target->handleTable() : nullptr) {
        if (table_) table_->retain();
    }
    HandleOwner* owner() const { return table_ ? table_->resolve(handle_) : nullptr; }
    // Same handle in the same engine; all missing handles are equal.
    bool sameTarget(const RefBase& other) const {
        return handle_ == other.handle_ && (!handle_ || table_ == other.table_);
    }

private:
    void reportCopy();
    void withdrawCopy();

    Handle handle_;
    HandleTable* table_ = nullptr;  // a share of it; kept by reset, so that a recorded copy can still withdraw
};

// A presence-checked handle to a scene object or component. Tests false once its target is removed;
// dereferencing a missing handle is a programming error caught by an assertion.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target) {}
    Ref(T& target) : RefBase(&target) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : RefBase(other) {}

    explicit operator bool() const { return present(); }
    // The target, or null when missing.
    T* get() const { return static_cast<T*>(owner()); }
    T& operator*() const { return checked(); }
    T* operator->() const { return &checked(); }
    bool operator==(const Ref& other) const { return sameTarget(other); }

private:
    T& checked() const {
        T* target = get();
        assert(target && "dereferenced a missing Ref");
        return *target;
    }
};

}  // namespace host
