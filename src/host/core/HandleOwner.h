#pragma once
#include "host/base/Handle.h"

namespace host {

// Base of everything a Ref can point at: holds the registry handle for its lifetime.
class HandleOwner {
public:
    HandleOwner();
    virtual ~HandleOwner();
    HandleOwner(const HandleOwner&);  // a copy gets a handle of its own
    HandleOwner& operator=(const HandleOwner&) = delete;

    Handle handle() const { return handle_; }

protected:
    // Makes every Ref to this owner test false from now on.
    void releaseHandle();

private:
    Handle handle_;
};

// Process-wide slot table behind every Ref: resolves a handle to its owner, or null once removed.
class HandleRegistry {
public:
    static Handle add(HandleOwner* owner);
    static void remove(Handle handle);
    static HandleOwner* resolve(Handle handle);
    static std::size_t liveCount();
};

}  // namespace host
