#pragma once
#include <memory>
#include <string>

#include "app/Platform.h"

// The desktop platform on SDL2: a resizable window with an OpenGL 3.3 core or an OpenGL ES 3.0 context, mouse, touch
// and keyboard events, a queued sound device and text through SDL2_ttf. Only the first finger of a touch screen is
// the pointer; the mouse events SDL makes up from touches are ignored, so a touch is never counted twice.
class SdlPlatform final : public Platform {
public:
    enum class GraphicsApi { OpenGl33, OpenGlEs30 };

    // Throws std::runtime_error with SDL's reason when the window or its context cannot be made. A missing sound
    // device or font is reported once on the error stream and leaves the game silent or without text.
    SdlPlatform(const std::string& title, int windowWidth, int windowHeight, const std::string& fontPath,
                GraphicsApi api = GraphicsApi::OpenGl33);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    Size windowSize() const override;
    Size drawableSize() const override;
    std::vector<PlatformEvent> pollEvents() override;
    void swapBuffers() override;
    void setSwapInterval(int interval) override;
    double seconds() const override;
    void waitUntil(double seconds) override;
    int audioSampleRate() const override;
    std::size_t queuedAudioSamples() const override;
    void queueAudio(std::span<const int16_t> samples) override;
    RgbaImage renderText(std::string_view text, int pixelSize, LineAlignment lines) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};
