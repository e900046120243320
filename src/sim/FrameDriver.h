#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "sim/ArenaBot.h"
#include "sim/Bot.h"
#include "sim/BotStyle.h"

namespace host {
class Engine;
class ReplayPlayer;
class ReplayRecorder;
struct Replay;
}  // namespace host

// Runs the frames of a headless run, each with its input: from the bot (the game's, or the arena's in the gun
// arena, made afresh for each load of it), or from a recording played back. The frames the bot plays can be
// recorded.
class FrameDriver {
public:
    // The bot plays, at the engine's fixed frame time.
    FrameDriver(host::Engine& engine, BotStyle style);
    // The recording `replay`, read from `file`, plays (see host::ReplayPlayer); `replay` must outlive the driver.
    FrameDriver(host::Engine& engine, const host::Replay& replay, std::string file);
    ~FrameDriver();
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

    // Also writes each frame the bot plays to `recorder`.
    void record(host::ReplayRecorder& recorder) { recorder_ = &recorder; }

    // Runs one frame. Throws host::ReplayError when the recording has no frame left: the run went on further than
    // the recorded one, so it does not play back the same.
    void runFrame();
    // Frames of the recording not played yet; 0 for the bot.
    std::size_t framesLeft() const;
    // Throws host::ReplayError when frames of the recording were left unplayed: the run ended sooner than the
    // recorded one.
    void expectAllPlayed() const;
    // Stops the run because `what` went wrong: with a recording playing, as host::ReplayError naming the file and the
    // frame where the playback left the recorded run; else as std::runtime_error.
    [[noreturn]] void fail(const std::string& what) const;

private:
    void actAsBot();

    host::Engine& engine_;
    BotStyle style_ = BotStyle::Fighter;
    std::optional<Bot> bot_;            // made at the first frame of the game's scenes
    std::optional<ArenaBot> arenaBot_;  // made at the first frame of each load of the arena
    int arenaBotLoad_ = -1;             // the engine's load count when arenaBot_ was made
    std::unique_ptr<host::ReplayPlayer> player_;
    std::string file_;  // of the recording, for messages
    host::ReplayRecorder* recorder_ = nullptr;
};
