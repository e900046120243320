/*
 * Turns a pointer release into a click when it lands on this button.
 */
#include "host/ui/Button.h"

#include "host/ui/PointerEventData.h"

namespace host {

void Button::OnPointerUp(const PointerEventData* data) {
    if (PointerEventData::require(data).targetUnderPointer().get() == &gameObject()) click();
}

}  // namespace host
