/*
 * Forwards tracked events to the event log.
 */
#include "host/services/EventLogAttribution.h"

#include "host/services/EventLog.h"

namespace host {

EventLogAttribution::EventLogAttribution(EventLog& log) : log_(log) {}

void EventLogAttribution::trackEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    // The map iterates in key order, so equal values always give the same line.
    log_.append("attribution", name, {values.begin(), values.end()});
}

}  // namespace host
