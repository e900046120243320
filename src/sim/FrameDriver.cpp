/*
 * Advances the engine frame by frame, its input coming from a recording's player or from a bot;
 * the constructor settles which, and later code tells them apart by whether player_ is set. A bot
 * frame runs in a fixed order: the bot acts, the engine runs, the recorder closes the frame. A
 * playback frame returns before all that, so it never reaches the recorder.
 */
#include "sim/FrameDriver.h"

#include <stdexcept>
#include "content/GameSetup.h"
#include "host/core/Engine.h"
#include "host/replay/ReplayError.h"
#include "host/replay/ReplayPlayer.h"
#include "host/replay/ReplayRecorder.h"

FrameDriver::FrameDriver(host::Engine& engine, BotStyle style) : engine_(engine), style_(style) {}

FrameDriver::FrameDriver(host::Engine& engine, const host::Replay& replay, std::string file)
    : engine_(engine), player_(std::make_unique<host::ReplayPlayer>(engine, replay)), file_(std::move(file)) {}

// Defined here because the header only forward-declares host::ReplayPlayer, and unique_ptr needs
// the complete type to delete it.
FrameDriver::~FrameDriver() = default;

void FrameDriver::runFrame() {
    if (player_) {
        if (!player_->runFrame())
            throw host::ReplayError(file_, "the run goes on past the " + std::to_string(player_->framesPlayed()) +
                                               " recorded frames: it does not play back as it was recorded (by "
                                               "another version of the game?)");
        if (player_->firstDifferentFrame()) fail("the game's state is not the recorded one");
        return;
    }
    actAsBot();
    engine_.runFrame();
    if (recorder_) recorder_->endFrame();
}

void FrameDriver::actAsBot() {
    if (engine_.activeSceneIndex() != arenaSceneIndex) {
        // Made once and kept over later scene loads, unlike the arena's bot below.
        if (!bot_) bot_.emplace(engine_, style_);
        return bot_->act();
    }
    // A changed load count means the arena was loaded anew, so the bot made for the earlier load
    // is replaced. The initial -1 matches no count, so the first arena frame makes one too.
    if (arenaBotLoad_ != engine_.loadsCompleted()) {
        arenaBot_.emplace(engine_, style_);
        arenaBotLoad_ = engine_.loadsCompleted();
    }
    arenaBot_->act();
}

std::size_t FrameDriver::framesLeft() const { return player_ ? player_->framesLeft() : 0; }

void FrameDriver::fail(const std::string& what) const {
    if (!player_) throw std::runtime_error(what);
    throw host::ReplayError(file_, "at frame " + std::to_string(player_->framesPlayed()) + " of the " +
                                       std::to_string(player_->framesPlayed() + player_->framesLeft()) + ", " + what +
                                       ": it does not play back as it was recorded (by another version of the game?)");
}

void FrameDriver::expectAllPlayed() const {
    // Without a recording framesLeft() is 0, so player_ is set past this line.
    if (framesLeft() == 0) return;
    throw host::ReplayError(file_, "the run ended after " + std::to_string(player_->framesPlayed()) + " of the " +
                                       std::to_string(player_->framesPlayed() + player_->framesLeft()) +
                                       " recorded frames: it does not play back as it was recorded (by another "
                                       "version of the game?)");
}
