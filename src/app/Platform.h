#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "app/PlatformEvent.h"
#include "app/RgbaImage.h"

// What the front end needs from the machine: a window with an OpenGL ES 3 compatible context, its events, a clock,
// sound output and text rasterising. The renderer and the UI drawing see only this, so that another platform
// (a browser, a phone) can stand in for the desktop one.
class Platform {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    virtual ~Platform() = default;

    // The window in window points (what pointer positions use) and its framebuffer in pixels.
    virtual Size windowSize() const = 0;
    virtual Size drawableSize() const = 0;
    // Events since the last call, oldest first.
    virtual std::vector<PlatformEvent> pollEvents() = 0;
    virtual void swapBuffers() = 0;
    // 0 presents at once, 1 waits for the display's refresh.
    virtual void setSwapInterval(int interval) = 0;

    // Monotonic seconds; waiting gives the processor back until that clock reads `seconds`.
    virtual double seconds() const = 0;
    virtual void waitUntil(double seconds) = 0;

    // Mono 16-bit output; a sample rate of 0 means there is no sound device, and queued samples are dropped.
    virtual int audioSampleRate() const = 0;
    virtual std::size_t queuedAudioSamples() const = 0;
    virtual void queueAudio(std::span<const int16_t> samples) = 0;

    // How the lines of a text of several lines line up with each other.
    enum class LineAlignment { Left, Centre, Right };

    // One line (or several, split at '\n') of white text with its coverage in alpha, `pixelSize` pixels high;
    // an empty picture when there is nothing to draw or no font.
    virtual RgbaImage renderText(std::string_view text, int pixelSize, LineAlignment lines) = 0;
};
