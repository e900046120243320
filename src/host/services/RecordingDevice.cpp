/*
 * Counts vibrations; the count is never reset.
 */
#include "host/services/RecordingDevice.h"

namespace host {

void RecordingDevice::vibrate() { ++vibrationCount_; }

}  // namespace host
