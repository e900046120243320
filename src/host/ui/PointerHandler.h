#pragma once

namespace host {

struct PointerEventData;

// Receives pointer events from the UI. A component derives from it beside its component base and overrides the
// events it wants; the event system calls them on every active, enabled handler of the target object.
// Handlers that need the data call PointerEventData::require, which refuses a missing one.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData* data) { (void)data; }
    virtual void OnDrag(const PointerEventData* data) { (void)data; }
    virtual void OnPointerUp(const PointerEventData* data) { (void)data; }
};

}  // namespace host
