/*
 * Drives the program frame by frame until the events end the loop or a frame limit is reached.
 * Events come first, then the engine, the sound and the picture, so that each picture shows the
 * state its own frame left. Scripted runs use a fixed time step and skip the waiting; other runs
 * are paced either by a clock or by the display. The frame number, counted from 1, decides when
 * the screenshot is taken and when the run ends.
 */
#include "app/GameApp.h"

#include <cstdio>
#include <utility>

#include "app/Platform.h"
#include "app/PngWriter.h"
#include "host/core/Engine.h"
#include "host/replay/ReplayRecorder.h"
#include "host/services/DeviceClient.h"

namespace {

double millisecondsBetween(double from, double to) { return (to - from) * 1000.0; }

}  // namespace

GameApp::GameApp(Platform& platform, host::Engine& engine, const AppOptions& options)
    : platform_(platform),
      engine_(engine),
      options_(options),
      events_(platform, engine, options.gestures),
      view_(platform),
      sound_(platform, engine) {
    if (options_.isScripted()) engine_.setFixedFrameTime(scriptedFrameTime);
    if (options_.bot) bot_.emplace(engine_, BotStyle::Fighter);
    // Matches pacedByDisplay_ starting as false; applyDisplaySettings changes the interval only
    // when that flag flips.
    platform_.setSwapInterval(0);
}

void GameApp::record(host::ReplayRecorder& recorder) {
    recorder_ = &recorder;
    events_.record(recorder);
}

void GameApp::runEngineFrame(float realDeltaSeconds) {
    if (bot_)
        bot_->runFrame();
    else
        engine_.runFrame(realDeltaSeconds);
}

// Plays the skipped time once the first frame's events have fitted the logical screen to the window.
void GameApp::fastForward() {
    // Ten seconds make 600 engine frames. They leave frameNumber_ alone, so screenshot and exit
    // frames are counted from after the skipped part.
    const int frames = options_.fastForwardSeconds * defaultFrameRate;
    for (int frame = 0; frame < frames; ++frame) {
        runEngineFrame(scriptedFrameTime);
        sound_.update(scriptedFrameTime, false);  // unheard, as while the window is hidden
    }
}

int GameApp::run() {
    bool fastForwarded = false;
    double lastFrameStart = platform_.seconds();
    nextFrameDue_ = lastFrameStart;
    while (events_.handleBefore(frameNumber_ + 1)) {
        // The exchange returns the old flag and sets it, so the skipping happens once, after the
        // first events.
        if (!std::exchange(fastForwarded, true)) fastForward();
        const double frameStart = platform_.seconds();
        ++frameNumber_;
        const double realFrameSeconds = frameStart - lastFrameStart;
        runEngineFrame(static_cast<float>(realFrameSeconds));
        if (recorder_) recorder_->endFrame();
        lastFrameStart = frameStart;
        sound_.update(options_.isScripted() ? scriptedFrameTime : realFrameSeconds, events_.isShown());
        if (events_.isShown() && !showPicture(frameStart)) return 1;
        // Checked after the picture, so a screenshot due on the last frame is still written.
        if (isLastFrame()) break;
        applyDisplaySettings();
        if (!options_.isScripted()) waitForNextFrame(frameStart);
    }
    if (options_.benchFrames) printBenchmark();
    return 0;
}

void GameApp::applyDisplaySettings() {
    // An unset count is treated as 0, which leaves the pacing to the clock.
    const bool byDisplay = engine_.device().vSyncCount().value_or(0) > 0;
    if (byDisplay == pacedByDisplay_) return;
    pacedByDisplay_ = byDisplay;
    platform_.setSwapInterval(byDisplay ? *engine_.device().vSyncCount() : 0);
}

bool GameApp::showPicture(double frameStart) {
    const double updated = platform_.seconds();
    view_.draw(engine_);
    // Drawing commands may still be queued; waiting here counts their cost as drawing rather than
    // presenting.
    if (options_.benchFrames) GameView::finish();
    const double drawn = platform_.seconds();
    // Must come before the swap, after which the back buffer's contents are no longer defined.
    if (!keepScreenshot()) return false;
    platform_.swapBuffers();
    if (options_.benchFrames)
        timings_.record(millisecondsBetween(frameStart, updated), millisecondsBetween(updated, drawn),
                        millisecondsBetween(drawn, platform_.seconds()));
    return true;
}

bool GameApp::keepScreenshot() {
    if (options_.screenshotPath.empty() || frameNumber_ != options_.screenshotFrame) return true;
    if (PngWriter::write(options_.screenshotPath, view_.capture())) return true;
    std::fprintf(stderr, "crowd_game: the screenshot '%s' cannot be written\n", options_.screenshotPath.c_str());
    return false;
}

void GameApp::waitForNextFrame(double frameStart) {
    // The buffer swap already holds the frame back, so a second wait would only add delay.
    if (pacedByDisplay_) return;
    const int rate = engine_.device().targetFrameRate().value_or(defaultFrameRate);
    // A rate of zero or less falls back to the default, which also avoids dividing by zero.
    const double period = 1.0 / (rate > 0 ? rate : defaultFrameRate);
    // Counted from the last due time, not from now, so small delays do not add up: at 50 frames a
    // second, a frame due at 1.000 but started at 1.003 is followed by one due at 1.020.
    nextFrameDue_ += period;
    // After a long frame, start counting again rather than rushing to catch up.
    if (nextFrameDue_ < frameStart) nextFrameDue_ = frameStart + period;
    platform_.waitUntil(nextFrameDue_);
}

bool GameApp::isLastFrame() const {
    // A screenshot ends the run at its frame only when no other limit is set; otherwise that limit
    // decides.
    const bool screenshotOnly = !options_.screenshotPath.empty() && !options_.exitAfterFrames && !options_.benchFrames;
    return (options_.exitAfterFrames && frameNumber_ >= *options_.exitAfterFrames) ||
           (options_.benchFrames && frameNumber_ >= *options_.benchFrames) ||
           (screenshotOnly && frameNumber_ >= options_.screenshotFrame);
}

void GameApp::printBenchmark() const {
    const Platform::Size pixels = platform_.drawableSize();
    std::printf("bench: %zu frames at %d x %d, %zu instances, median update %.2f ms, draw %.2f ms, present %.2f ms\n",
                timings_.frames(), pixels.width, pixels.height, view_.lastInstanceCount(), timings_.medianUpdate(),
                timings_.medianDraw(), timings_.medianPresent());
}
