#pragma once
#include "host/services/AnalyticsClient.h"

namespace host {

class EventLog;

// Analytics that writes each call to the event log as kind "analytics":
// {"kind":"analytics","name":"progression","status":"complete","progression":"Level_No_1","score":"120"}.
class EventLogAnalytics final : public AnalyticsClient {
public:
    // `log` must outlive this client.
    explicit EventLogAnalytics(EventLog& log);

    void initialize() override;
    void progressionEvent(ProgressionStatus status, const std::string& progression, std::optional<int> score) override;

private:
    EventLog& log_;
};

}  // namespace host
