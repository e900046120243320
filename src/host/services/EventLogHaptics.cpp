/*
 * Logs the haptic patterns played, under fixed names that do not depend on the enum's spelling.
 */
#include "host/services/EventLogHaptics.h"

#include "host/services/EventLog.h"

namespace host {

namespace {

const char* presetName(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::LightImpact: return "light_impact";
        case HapticPreset::HeavyImpact: return "heavy_impact";
    }
    return "unknown";
}

}  // namespace

EventLogHaptics::EventLogHaptics(EventLog& log, bool supported) : HapticsClient(supported), log_(log) {}

void EventLogHaptics::play(HapticPreset preset) {
    // An unsupported device leaves no line, unlike RecordingHaptics, which keeps the request
    // either way.
    if (isSupported()) {
        log_.append("haptics", "play", {{"preset", presetName(preset)}});
    }
}

}  // namespace host
