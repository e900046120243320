/*
 * Gathers what happens around each engine frame and hands it to a ReplayWriter. A tap on the input
 * module collects input events while the frame runs, noteVisibility() adds window changes before
 * it, and endFrame() joins both with the frame time and, on checked frames, a state digest, then
 * empties the lists for the next frame.
 */
#include "host/replay/ReplayRecorder.h"

#include <utility>

#include "host/core/Engine.h"
#include "host/input/InputModule.h"
#include "host/replay/ReplayFormat.h"
#include "host/replay/StateDigest.h"
#include "host/store/Store.h"
#include "host/view/Screen.h"

namespace host {

ReplayRecorder::ReplayRecorder(Engine& engine, const std::filesystem::path& path, ReplayHeader header)
    : engine_(engine),
      input_(InputModule::install(engine)),
      writer_(path, completed(engine, std::move(header))),
      screen_{Screen::of(engine).width(), Screen::of(engine).height()} {
    input_.setEventTap([this](const InputEvent& event) { inputEvents_.emplace_back(event); });
}

// The tap holds `this`, so it must be gone before the recorder is.
ReplayRecorder::~ReplayRecorder() { input_.setEventTap({}); }

ReplayHeader ReplayRecorder::completed(Engine& engine, ReplayHeader header) {
    const Screen& screen = Screen::of(engine);
    header.screenWidth = screen.width();
    header.screenHeight = screen.height();
    header.store.clear();
    for (auto& [key, value] : engine.store().entries()) header.store.push_back({key, value});
    return header;
}

void ReplayRecorder::noteVisibility(bool shown) { frame_.events.emplace_back(VisibilityChange{shown}); }

void ReplayRecorder::endFrame() {
    const ScreenResize screen{Screen::of(engine_).width(), Screen::of(engine_).height()};
    // Put first, so that the replay sets the new size before it applies the frame's other events.
    if (screen != screen_) frame_.events.insert(frame_.events.begin(), screen);
    screen_ = screen;
    frame_.events.insert(frame_.events.end(), inputEvents_.begin(), inputEvents_.end());
    frame_.seconds = engine_.time().unscaledDeltaTime;
    ++frames_;
    writer_.write(frame_,
                  ReplayFormat::isCheckedFrame(frames_) ? std::optional(StateDigest::of(engine_)) : std::nullopt);
    frame_.events.clear();
    inputEvents_.clear();
}

void ReplayRecorder::finish() { writer_.finish(); }

}  // namespace host
