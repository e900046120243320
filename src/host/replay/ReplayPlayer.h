#pragma once
#include <cstddef>
#include <optional>

#include "host/replay/Replay.h"

namespace host {

class Engine;
class InputModule;

// Runs the frames of a recording again: each frame for its recorded real frame time, after the window events
// recorded for it (the screen's size, the window hidden or shown, reported to the social client) and with its
// input queued for its input stage. Given the same level data and program, the game then does what it did.
class ReplayPlayer {
public:
    // Sets `engine` up as the recording started: seeds its random generator, gives the logical screen the recorded
    // size, writes the recorded keys into its store (give it one that keeps nothing, such as ":memory:", so that the
    // user's saved values stay as they are) and stops fixed frame time. Do this before the first scene is loaded.
    // `replay` must outlive the player.
    ReplayPlayer(Engine& engine, const Replay& replay);

    // Runs the next recorded frame; false, and no frame run, once every frame has been played. After a frame whose
    // state was recorded, compares the game's state with it.
    bool runFrame();

    std::size_t framesPlayed() const { return next_; }
    std::size_t framesLeft() const { return replay_.frames.size() - next_; }
    // The first frame after which the game's state was not the recorded one; none while it has matched.
    std::optional<std::size_t> firstDifferentFrame() const { return firstDifferent_; }

private:
    void apply(const ReplayEvent& event);
    void compareState();

    Engine& engine_;
    InputModule& input_;
    const Replay& replay_;
    std::size_t next_ = 0;  // index of the next frame to play
    std::size_t nextState_ = 0;
    std::optional<std::size_t> firstDifferent_;
};

}  // namespace host
