/*
 * Translates analytics calls into event log lines; the log decides whether and where they are
 * written.
 */
#include "host/services/EventLogAnalytics.h"

#include "host/services/EventLog.h"

namespace host {

namespace {

const char* statusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "start";
        case ProgressionStatus::Complete: return "complete";
        case ProgressionStatus::Fail: return "fail";
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // when a new one lacks a name.
    return "unknown";
}

}  // namespace

EventLogAnalytics::EventLogAnalytics(EventLog& log) : log_(log) {}

void EventLogAnalytics::initialize() { log_.append("analytics", "initialize", {}); }

void EventLogAnalytics::progressionEvent(ProgressionStatus status, const std::string& progression,
                                         std::optional<int> score) {
    std::vector<EventLog::Field> fields = {{"status", statusName(status)}, {"progression", progression}};
    // Without a score the field is left out, not written as null; 120 gives "score":120.
    if (score) {
        fields.emplace_back("score", static_cast<long long>(*score));
    }
    log_.append("analytics", "progression", fields);
}

}  // namespace host
