/*
 * Stores each setting before calling its hook, so a hook that reads the getter sees the new value.
 */
#include "host/services/DeviceClient.h"

namespace host {

void DeviceClient::setTargetFrameRate(int framesPerSecond) {
    targetFrameRate_ = framesPerSecond;
    targetFrameRateSet(framesPerSecond);
}

void DeviceClient::setVSyncCount(int count) {
    vSyncCount_ = count;
    vSyncCountSet(count);
}

}  // namespace host
