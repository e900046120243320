#include "host/services/EventLogDevice.h"

#include "host/services/EventLog.h"

#include <string>

namespace host {

EventLogDevice::EventLogDevice(EventLog& log) : log_(log) {}

void EventLogDevice::vibrate() {
    log_.append("device", "vibrate", {});
}

void EventLogDevice::targetFrameRateSet(int framesPerSecond) {
    log_.append("device", "target_frame_rate", {{"value", std::to_string(framesPerSecond)}});
}

void EventLogDevice::vSyncCountSet(int count) {
    log_.append("device", "vsync_count", {{"value", std::to_string(count)}});
}

} // namespace host
