/*
 * Guards the reads of pointer data, throwing for a null event and for a target that was not looked
 * up.
 */
#include "host/ui/PointerEventData.h"

#include <stdexcept>

namespace host {

const Ref<GameObject>& PointerEventData::targetUnderPointer() const {
    // The flag tells "searched, nothing there" from "not searched": an empty Ref that was set
    // reads back without throwing.
    if (!targetFound_)
        throw std::logic_error(
            "the target under the pointer was read on a drag whose handlers do not ask for it "
            "(readsTargetUnderPointerOnDrag)");
    return targetUnderPointer_;
}

void PointerEventData::setTargetUnderPointer(Ref<GameObject> target) {
    targetUnderPointer_ = target;
    targetFound_ = true;
}

const PointerEventData& PointerEventData::require(const PointerEventData* data) {
    if (!data) throw std::invalid_argument("a pointer event arrived without its event data");
    return *data;
}

}  // namespace host
