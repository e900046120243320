#pragma once
#include <optional>

namespace host {

// The device's display and vibration settings. It remembers the last values set, so that the front end can apply
// them; a client adds what it does with each call.
class DeviceClient {
public:
    virtual ~DeviceClient() = default;

    void setTargetFrameRate(int framesPerSecond);
    void setVSyncCount(int count);
    virtual void vibrate() = 0;

    // The last values set; empty until the game sets one.
    std::optional<int> targetFrameRate() const { return targetFrameRate_; }
    std::optional<int> vSyncCount() const { return vSyncCount_; }

private:
    // Called after the new value is stored; nothing more by default.
    virtual void targetFrameRateSet(int /*framesPerSecond*/) {}
    virtual void vSyncCountSet(int /*count*/) {}

    std::optional<int> targetFrameRate_;
    std::optional<int> vSyncCount_;
};

}  // namespace host
