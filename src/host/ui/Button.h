#pragma once
#include "host/core/CallbackList.h"
#include "host/core/Component.h"
#include "host/ui/PointerHandler.h"

namespace host {

// A UI button: a click runs the onClick listeners. A click is a release over the same button that received
// the press (the event system sends a release only to the target of its press). Listeners bound inside a
// copied template point at the copy.
class Button : public ComponentOf<Button>, public PointerHandler {
public:
    CallbackList onClick;

    // Runs the listeners now, as a click does.
    void click() const { onClick.invoke(); }

    void OnPointerUp(const PointerEventData* data) override;
};

}  // namespace host
