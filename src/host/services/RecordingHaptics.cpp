/*
 * Keeps presets in play order, without consulting isSupported().
 */
#include "host/services/RecordingHaptics.h"

namespace host {

RecordingHaptics::RecordingHaptics(bool supported) : HapticsClient(supported) {}

void RecordingHaptics::play(HapticPreset preset) { played_.push_back(preset); }

}  // namespace host
