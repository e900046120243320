#pragma once
#include "app/AppOptions.h"
#include "app/FrameTimings.h"
#include "app/GameView.h"
#include "app/SoundSystem.h"
#include "app/WindowEvents.h"
#include "sim/FrameDriver.h"

class Platform;

namespace host {
class Engine;
class ReplayRecorder;
}  // namespace host

// The desktop frame loop. Each frame: the window's events and the scripted gestures (WindowEvents), one engine
// frame, sound, then the picture, drawn from the state the frame left (none while the window is hidden). Frames are
// paced to the device's target frame rate (60 when the game sets none), or to the display when the game asks for
// vertical sync. No threads. With the bot playing, each frame is the bot's move and one engine frame at the fixed
// frame time, and a fast-forward plays the first seconds without drawing them.
class GameApp {
public:
    static constexpr int defaultFrameRate = 60;
    static constexpr float scriptedFrameTime = 1.0f / 60.0f;

    GameApp(Platform& platform, host::Engine& engine, const AppOptions& options);

    // Records every frame of the run into `recorder`, with the window being hidden and shown.
    void record(host::ReplayRecorder& recorder);
    // Shows `notice` over the game.
    void showNotice(StoreNotice& notice) { view_.showNotice(notice); }
    // Runs until the window is closed or a frame limit is reached; the process exit code.
    int run();

private:
    // One engine frame, with the bot's move when it plays.
    void runEngineFrame(float realDeltaSeconds);
    void fastForward();
    void applyDisplaySettings();
    // Draws, keeps the screenshot and presents the frame; false when the screenshot cannot be written.
    bool showPicture(double frameStart);
    // Writes the screenshot when this is its frame; false when the file cannot be written.
    bool keepScreenshot();
    void waitForNextFrame(double frameStart);
    bool isLastFrame() const;
    void printBenchmark() const;

    Platform& platform_;
    host::Engine& engine_;
    AppOptions options_;
    WindowEvents events_;
    GameView view_;
    SoundSystem sound_;
    FrameTimings timings_;
    std::optional<FrameDriver> bot_;
    host::ReplayRecorder* recorder_ = nullptr;
    bool pacedByDisplay_ = false;
    int frameNumber_ = 0;
    double nextFrameDue_ = 0.0;
};
