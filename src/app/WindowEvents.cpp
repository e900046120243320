/*
 * Feeds the window's events, then the scripted gestures, to the input module before each frame,
 * and acts itself on those that the forwarder does not take. Both sources share one mapping to
 * logical pixels, rebuilt on every resize.
 */
#include "app/WindowEvents.h"

#include "app/InputForwarder.h"
#include "app/Platform.h"
#include "host/core/Engine.h"
#include "host/input/InputModule.h"
#include "host/replay/ReplayRecorder.h"
#include "host/services/SocialClient.h"
#include "host/view/Screen.h"

WindowEvents::WindowEvents(Platform& platform, host::Engine& engine, std::vector<PointerGesture> gestures)
    : platform_(platform),
      engine_(engine),
      input_(host::InputModule::install(engine)),
      gestures_(std::move(gestures)),
      mapping_(platform.windowSize().width, platform.windowSize().height) {
    fitScreenToWindow();
}

bool WindowEvents::handleBefore(int frame) {
    for (const PlatformEvent& event : platform_.pollEvents())
        if (!handle(event)) return false;
    // Gestures come after the window's events, so they use the mapping of a resize handled just
    // before. They are only forwarded, so they cannot quit or resize.
    scripted_.clear();
    for (const PointerGesture& gesture : gestures_) gesture.addEventsBefore(frame, mapping_, scripted_);
    for (const PlatformEvent& event : scripted_) InputForwarder::forward(event, mapping_, input_);
    return true;
}

bool WindowEvents::handle(const PlatformEvent& event) {
    if (InputForwarder::forward(event, mapping_, input_)) return true;
    switch (event.type) {
        case PlatformEvent::Type::Quit: return false;
        case PlatformEvent::Type::Resized: fitScreenToWindow(); break;
        case PlatformEvent::Type::Hidden: setShown(false); break;
        case PlatformEvent::Type::Shown: setShown(true); break;
        default: break;
    }
    return true;
}

void WindowEvents::fitScreenToWindow() {
    const Platform::Size window = platform_.windowSize();
    mapping_ = ScreenMapping(window.width, window.height);
    host::Screen::of(engine_).setSize(mapping_.logicalWidth(), mapping_.logicalHeight());
}

void WindowEvents::setShown(bool shown) {
    // Repeated events stop here, so the recorder and the social client hear of changes only.
    if (shown == shown_) return;
    shown_ = shown;
    if (recorder_) recorder_->noteVisibility(shown);
    engine_.social().reportVisibility(shown);
}
