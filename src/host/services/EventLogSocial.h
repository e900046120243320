#pragma once
#include "host/services/SocialClient.h"

namespace host {

class EventLog;

// Social client that is ready at once (the completion callback runs inside initialize) and writes its calls to the
// event log as kind "social": names "initialize" and "activate_app".
class EventLogSocial final : public SocialClient {
public:
    // `log` must outlive this client.
    explicit EventLogSocial(EventLog& log);

    void activateApp() override;

private:
    void startInitialization() override;

    EventLog& log_;
};

}  // namespace host
