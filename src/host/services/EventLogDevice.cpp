/*
 * Logs device calls. For the two settings, DeviceClient stores the value and then calls the hooks
 * here, so setting the same value twice logs two lines.
 */
#include "host/services/EventLogDevice.h"

#include "host/services/EventLog.h"

#include <string>

namespace host {

EventLogDevice::EventLogDevice(EventLog& log) : log_(log) {}

void EventLogDevice::vibrate() { log_.append("device", "vibrate", {}); }

void EventLogDevice::targetFrameRateSet(int framesPerSecond) {
    log_.append("device", "target_frame_rate", {{"value", static_cast<long long>(framesPerSecond)}});
}

void EventLogDevice::vSyncCountSet(int count) {
    log_.append("device", "vsync_count", {{"value", static_cast<long long>(count)}});
}

}  // namespace host
