/*
 * Stores a copy of each event's name and values.
 */
#include "host/services/RecordingAttribution.h"

namespace host {

void RecordingAttribution::trackEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    events_.push_back({name, values});
}

}  // namespace host
