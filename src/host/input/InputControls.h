#pragma once
#include <map>
#include <string>
#include <string_view>

#include "common/Vec2.h"
#include "host/input/Keyboard.h"

namespace host {

// The device state that input actions read, by control path: the primary touch (its press button and its
// screen position, which keeps the last value after a release), and virtual 2D controls that on-screen controls
// write at any other path (for example "<Gamepad>/leftStick"); an unwritten virtual control reads zero.
class InputControls {
public:
    static constexpr std::string_view touchPressPath = "<Touchscreen>/primaryTouch/press";
    static constexpr std::string_view touchPositionPath = "<Touchscreen>/primaryTouch/position";

    static bool isButtonPath(std::string_view path) { return path == touchPressPath; }
    // Paths of real devices, which only the devices themselves write.
    static bool isDevicePath(std::string_view path) { return path.starts_with("<Touchscreen>"); }

    bool readButton(std::string_view path) const;
    Vec2 readValue2D(std::string_view path) const;
    // Writes a virtual control; throws std::invalid_argument for an empty path or a path of a real device.
    void writeValue(std::string_view path, Vec2 value);

    bool touchPressed() const { return touchPressed_; }
    Vec2 touchPosition() const { return touchPosition_; }
    void setTouch(bool pressed, Vec2 position);

    Keyboard& keyboard() { return keyboard_; }
    const Keyboard& keyboard() const { return keyboard_; }

private:
    bool touchPressed_ = false;
    Vec2 touchPosition_;
    std::map<std::string, Vec2, std::less<>> virtualControls_;
    Keyboard keyboard_;
};

}  // namespace host
