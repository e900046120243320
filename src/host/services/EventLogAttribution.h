#pragma once
#include "host/services/AttributionClient.h"

namespace host {

class EventLog;

// Attribution that writes each event to the event log as kind "attribution", named after the event, with its values
// in key order: {"kind":"attribution","name":"level_complete","level":"3"}.
class EventLogAttribution final : public AttributionClient {
public:
    // `log` must outlive this client.
    explicit EventLogAttribution(EventLog& log);

    void trackEvent(const std::string& name, const std::map<std::string, std::string>& values) override;

private:
    EventLog& log_;
};

}  // namespace host
