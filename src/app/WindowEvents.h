#pragma once
#include <vector>

#include "app/PointerGesture.h"
#include "app/ScreenMapping.h"

class Platform;

namespace host {
class Engine;
class InputModule;
class ReplayRecorder;
}  // namespace host

// Takes the platform's events before each frame, then the scripted gestures' events of that frame: pointer and key
// events go to the input module in logical screen pixels, a resize fits the logical screen to the window, and the
// window being hidden (or minimised) or shown again goes to the social client's visibility report, which stops and
// restarts game time.
class WindowEvents {
public:
    WindowEvents(Platform& platform, host::Engine& engine, std::vector<PointerGesture> gestures);

    // Handles what came before frame `frame`; false when the user asked to quit.
    bool handleBefore(int frame);
    bool isShown() const { return shown_; }
    // Also notes the window being hidden or shown to `recorder`.
    void record(host::ReplayRecorder& recorder) { recorder_ = &recorder; }

private:
    // False for a request to quit.
    bool handle(const PlatformEvent& event);
    void fitScreenToWindow();
    void setShown(bool shown);

    Platform& platform_;
    host::Engine& engine_;
    host::InputModule& input_;
    std::vector<PointerGesture> gestures_;
    ScreenMapping mapping_;
    std::vector<PlatformEvent> scripted_;  // reused each frame
    bool shown_ = true;
    host::ReplayRecorder* recorder_ = nullptr;
};
