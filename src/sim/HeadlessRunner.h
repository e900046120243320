#pragma once
#include <iosfwd>
#include <utility>

#include "sim/MatchReport.h"
#include "sim/RunnerOptions.h"

namespace host {
class Engine;
struct Replay;
}  // namespace host
class FrameDriver;
class HeadlessServices;

// Plays whole matches of the real game with the bot at a fixed frame time, as fast as the machine allows: boot
// scene, main menu, match and end screen, then on to the next match through the end screen's control, as a player
// goes. A match still running after the time bound ends as a timeout and the game scene is loaded afresh. The same
// options and the same starting store give the same lines and the same event-log lines: a run starts from the shared
// fields' initial values, the bot draws no random numbers, and everything it writes is stamped with game time.
// A run can be recorded into a replay file (its setup, then every frame's time and input) and played back from one.
class HeadlessRunner {
public:
    static constexpr float frameSeconds = 1.0f / 60.0f;
    static constexpr double loadBoundSeconds = 10.0;  // game time within which the game scene must load
    static constexpr const char* storeFileName = "store.sqlite";
    static constexpr const char* eventLogFileName = "events.jsonl";

    struct Summary {
        int wins = 0;
        int losses = 0;
        int timeouts = 0;
        double gameSeconds = 0.0;     // game time simulated
        bool eventLogFailed = false;  // the event log could not be written (reported when it happened)
    };

    explicit HeadlessRunner(RunnerOptions options) : options_(std::move(options)) {}

    // Also writes a MatchRow line for each match to `rows` (no header), as the matches of sweep player `player`.
    void writeRowsTo(std::ostream& rows, int player) {
        rows_ = &rows;
        player_ = player;
    }

    // Plays the matches and writes one line per match to `out`, and each problem of the store or the event log
    // once to `problems`, as it comes. With a replay file to play, the run is set up from it (its seed, store keys
    // and settings; a store that keeps nothing) and its frames are played in place of the bot; a recorded window
    // session is played to its last frame,
    // with a line for each match of the game scene in it (a match cut off by its end counts as a timeout). With
    // the stats option each match's line is followed by the SoakFigures line, taken once the next scene has loaded.
    // Throws ContentError when the level data cannot be used, host::ReplayError when the replay file cannot be
    // played or does not play back as recorded (the game scene not loading in time among it), std::runtime_error
    // when the game scene does not load otherwise or the recording cannot be made or written.
    Summary run(std::ostream& out, std::ostream& problems) const;

private:
    // A recording played in place of the bot.
    struct Playback {
        const host::Replay& replay;
        bool isWindowSession;  // played to its last frame, watching the matches in it
    };

    Summary play(const Playback* playback, std::ostream& out, std::ostream& problems) const;
    // Services, seed, stored level and the game's scenes.
    void setUp(host::Engine& engine, HeadlessServices& services, std::ostream& problems) const;
    // Plays the matches from the boot scene on.
    Summary runGame(host::Engine& engine, FrameDriver& driver, std::ostream& out) const;
    // Runs frames until the scene `sceneIndex` has been loaded after the first `loadsBefore` loads.
    static void waitForScene(host::Engine& engine, FrameDriver& driver, int loadsBefore, int sceneIndex);
    MatchReport playMatch(host::Engine& engine, FrameDriver& driver, int number) const;
    // Plays the matches in the gun arena instead, the first from the boot scene, each later one from a fresh load.
    Summary runArena(host::Engine& engine, FrameDriver& driver, std::ostream& out) const;
    // Plays a recorded window session.
    Summary runSession(host::Engine& engine, FrameDriver& driver, std::ostream& out) const;
    static void count(const MatchReport& report, Summary& summary);
    // The table row of a match just reported, if rows are written.
    template <class Report>
    void writeRow(host::Engine& engine, const Report& report) const;

    RunnerOptions options_;
    std::ostream* rows_ = nullptr;
    int player_ = 1;
};
