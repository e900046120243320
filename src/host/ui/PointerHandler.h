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
    // Whether OnDrag reads the event's target under the pointer. Finding it costs a search of every visible
    // canvas, so a drag carries it only when a handler of the pressed target says so; presses and releases
    // always carry it.
    virtual bool readsTargetUnderPointerOnDrag() const { return false; }
};

}  // namespace host
