#pragma once

// The virtual control that the on-screen stick writes and the player's movement action reads.
inline constexpr const char* stickControlPath = "<Gamepad>/leftStick";
