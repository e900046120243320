#pragma once
#include "host/services/DeviceClient.h"

namespace host {

// Test double: the settings are kept by DeviceClient; this counts vibrations.
class RecordingDevice final : public DeviceClient {
public:
    void vibrate() override;

    int vibrationCount() const { return vibrationCount_; }

private:
    int vibrationCount_ = 0;
};

}  // namespace host
