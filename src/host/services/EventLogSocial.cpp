/*
 * Logs social calls and completes the start at once.
 */
#include "host/services/EventLogSocial.h"

#include "host/services/EventLog.h"

namespace host {

EventLogSocial::EventLogSocial(EventLog& log) : log_(log) {}

void EventLogSocial::activateApp() { log_.append("social", "activate_app", {}); }

void EventLogSocial::startInitialization() {
    // Logged first, so events the completion callback logs come after it.
    log_.append("social", "initialize", {});
    completeInitialization();
}

}  // namespace host
