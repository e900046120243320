/*
 * Passes lines to a replaceable sink, dropping them without one.
 */
#include "host/base/DevLog.h"

#include <utility>

namespace host {

void DevLog::write(std::string_view line) const {
    if (sink_) {
        sink_(line);
    }
}

void DevLog::setSink(Sink sink) { sink_ = std::move(sink); }

}  // namespace host
