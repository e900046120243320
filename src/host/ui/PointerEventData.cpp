#include "host/ui/PointerEventData.h"

#include <stdexcept>

namespace host {

const PointerEventData& PointerEventData::require(const PointerEventData* data) {
    if (!data) throw std::invalid_argument("a pointer event arrived without its event data");
    return *data;
}

}  // namespace host
