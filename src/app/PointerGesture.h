#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "app/PlatformEvent.h"
#include "common/Vec2.h"

class ScreenMapping;

// A scripted press of the pointer, for tests: pressed at `start` (logical screen pixels, origin bottom-left) before
// frame `pressFrame`, moved in equal steps by `travel` over the next `moveFrames` frames, released before
// `releaseFrame`. Its events are made as window points, so they take the same way into the game as the mouse's.
struct PointerGesture {
    int pressFrame = 1;
    Vec2 start;
    Vec2 travel;
    int moveFrames = 0;
    int releaseFrame = 3;

    // "FRAME:X:Y": pressed at FRAME and released two frames later, where it was pressed.
    static std::optional<PointerGesture> parseTap(std::string_view text);
    // "FRAME:X:Y:DX:DY:FRAMES": pressed at FRAME, moved by (DX, DY) over FRAMES frames, released the frame after.
    static std::optional<PointerGesture> parseDrag(std::string_view text);

    // Adds the events that come before frame `frame`.
    void addEventsBefore(int frame, const ScreenMapping& mapping, std::vector<PlatformEvent>& out) const;
};
