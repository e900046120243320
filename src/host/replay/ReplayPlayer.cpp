/*
 * Feeds a loaded recording back into an engine one frame at a time. The constructor puts the
 * recorded seed, screen size and store values in place; each runFrame() then applies the frame's
 * events, runs the engine for the recorded time and compares the state digest. The cursors next_
 * and nextState_ only move forward, so a player goes through its recording once.
 */
#include "host/replay/ReplayPlayer.h"

#include "host/base/Random.h"
#include "host/core/Engine.h"
#include "host/input/InputModule.h"
#include "host/replay/StateDigest.h"
#include "host/services/SocialClient.h"
#include "host/store/Store.h"
#include "host/view/Screen.h"

namespace host {

ReplayPlayer::ReplayPlayer(Engine& engine, const Replay& replay)
    : engine_(engine), input_(InputModule::install(engine)), replay_(replay) {
    const ReplayHeader& header = replay.header;
    engine.random().seed(header.seed);
    Screen::of(engine).setSize(header.screenWidth, header.screenHeight);
    for (const ReplayHeader::StoreEntry& entry : header.store) engine.store().setInt(entry.key, entry.value);
    engine.setFixedFrameTime(std::nullopt);
}

bool ReplayPlayer::runFrame() {
    if (next_ == replay_.frames.size()) return false;
    const std::size_t frame = next_++;
    for (const ReplayEvent& event : replay_.frames.events(frame)) apply(event);
    engine_.runFrame(replay_.frames.seconds(frame));
    compareState();
    return true;
}

void ReplayPlayer::compareState() {
    const std::vector<Replay::State>& states = replay_.states;
    // next_ has already moved on, so here it counts the frames played: after the frame at index 59
    // it is 60, which matches a state recorded for frame 60.
    if (nextState_ == states.size() || states[nextState_].frames != next_) return;
    if (StateDigest::of(engine_) != states[nextState_].digest && !firstDifferent_) firstDifferent_ = next_;
    ++nextState_;
}

void ReplayPlayer::apply(const ReplayEvent& event) {
    if (const auto* input = std::get_if<InputEvent>(&event))
        input_.queue(*input);
    else if (const auto* visibility = std::get_if<VisibilityChange>(&event))
        engine_.social().reportVisibility(visibility->shown);
    else
        Screen::of(engine_).setSize(std::get<ScreenResize>(event).width, std::get<ScreenResize>(event).height);
}

}  // namespace host
