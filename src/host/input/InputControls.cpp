/*
 * Answers reads from the touch state or the virtual controls, and keeps writers of virtual
 * controls away from device paths.
 */
#include "host/input/InputControls.h"

#include <stdexcept>

namespace host {

bool InputControls::readButton(std::string_view path) const { return path == touchPressPath && touchPressed_; }

Vec2 InputControls::readValue2D(std::string_view path) const {
    if (path == touchPositionPath) return touchPosition_;
    // Looked up without inserting, so reading an unknown path leaves the map as it was.
    const auto found = virtualControls_.find(path);
    return found != virtualControls_.end() ? found->second : Vec2::zero();
}

void InputControls::writeValue(std::string_view path, Vec2 value) {
    if (path.empty()) throw std::invalid_argument("a control value was written without a control path");
    if (isDevicePath(path))
        throw std::invalid_argument("control path " + std::string(path) +
                                    " belongs to a device; on-screen controls write virtual controls only");
    // The transparent comparator lets a string_view be searched directly; a string key is built
    // only for a path's first write.
    if (const auto found = virtualControls_.find(path); found != virtualControls_.end())
        found->second = value;
    else
        virtualControls_.emplace(path, value);
}

void InputControls::setTouch(bool pressed, Vec2 position) {
    touchPressed_ = pressed;
    touchPosition_ = position;
}

}  // namespace host
