#pragma once
#include "host/services/HapticsClient.h"

#include <vector>

namespace host {

// Test double: remembers every preset played, supported or not, so that a test can see what the game asked for.
class RecordingHaptics final : public HapticsClient {
public:
    explicit RecordingHaptics(bool supported = true);

    void play(HapticPreset preset) override;

    const std::vector<HapticPreset>& played() const { return played_; }

private:
    std::vector<HapticPreset> played_;  // oldest first
};

}  // namespace host
