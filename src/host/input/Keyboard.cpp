/*
 * Keeps key state as edges: pressing a key already held, or releasing one not held, records
 * nothing for the frame.
 */
#include "host/input/Keyboard.h"

namespace host {

void Keyboard::beginFrame() {
    pressedThisFrame_.clear();
    releasedThisFrame_.clear();
}

void Keyboard::press(Key key) {
    if (held_.insert(key).second) pressedThisFrame_.insert(key);
}

void Keyboard::release(Key key) {
    if (held_.erase(key) > 0) releasedThisFrame_.insert(key);
}

}  // namespace host
