#pragma once
#include "host/services/DeviceClient.h"

namespace host {

class EventLog;

// Device settings that also go to the event log as kind "device": names "target_frame_rate" and "vsync_count" with
// a "value" field, and "vibrate".
class EventLogDevice final : public DeviceClient {
public:
    // `log` must outlive this client.
    explicit EventLogDevice(EventLog& log);

    void vibrate() override;

private:
    void targetFrameRateSet(int framesPerSecond) override;
    void vSyncCountSet(int count) override;

    EventLog& log_;
};

}  // namespace host
