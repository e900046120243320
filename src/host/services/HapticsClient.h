#pragma once
#include "host/services/HapticPreset.h"

namespace host {

// Haptic feedback. Whether the device supports it is known when the client is made.
class HapticsClient {
public:
    explicit HapticsClient(bool supported) : supported_(supported) {}
    virtual ~HapticsClient() = default;

    bool isSupported() const { return supported_; }
    virtual void play(HapticPreset preset) = 0;

private:
    bool supported_;
};

}  // namespace host
