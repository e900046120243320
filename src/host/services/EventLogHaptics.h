#pragma once
#include "host/services/HapticsClient.h"

namespace host {

class EventLog;

// Haptics that writes each pattern played to the event log: {"kind":"haptics","name":"play","preset":"light_impact"}.
// Without support, playing does nothing, as on a device without a vibration motor.
class EventLogHaptics final : public HapticsClient {
public:
    // `log` must outlive this client.
    EventLogHaptics(EventLog& log, bool supported);

    void play(HapticPreset preset) override;

private:
    EventLog& log_;
};

}  // namespace host
