/*
 * Plays a run's matches and reports each as a text line, an optional table row and a count in the
 * summary. run() goes straight to play() with the bot, or reads a replay, turns its settings into
 * options and lets a second runner play them. play() builds the services, engine and driver and
 * then picks one of three loops: window session, arena or game. The loops advance the engine
 * through the FrameDriver and use its count of completed loads to tell a fresh scene from one that
 * was already active.
 */
#include "sim/HeadlessRunner.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "common/StoredKeys.h"
#include "content/GameRecording.h"
#include "content/GameSetup.h"
#include "host/base/DataFolder.h"
#include "host/base/Random.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "host/replay/ReplayReader.h"
#include "host/replay/ReplayRecorder.h"
#include "host/store/Store.h"
#include "sim/ArenaMatch.h"
#include "sim/FrameDriver.h"
#include "sim/HeadlessServices.h"
#include "sim/MatchRow.h"
#include "sim/MatchWatch.h"
#include "sim/SoakFigures.h"

namespace {

// `given`, or the file `fileName` in the data folder.
std::string pathOr(const std::string& given, const RunnerOptions& options, const char* fileName) {
    // An empty string means no path was given; a given one is used as it stands, without the data
    // folder.
    if (!given.empty()) return given;
    return (host::DataFolder::resolve(options.dataFolder) / fileName).string();
}

std::filesystem::path contentFolderOf(const RunnerOptions& options) {
    return options.content.empty() ? GameContent::defaultFolder() : std::filesystem::path(options.content);
}

// What a recording of a run with `options` keeps of them.
GameRecording recordingOf(const RunnerOptions& options) {
    GameRecording recording;
    recording.arena = options.arena;
    recording.matches = options.matches;
    recording.maxMatchSeconds = options.maxMatchSeconds;
    recording.stats = options.stats;
    return recording;
}

// The options that play back `replay` with its settings `recording`: the paths stay as given, the recorded store
// keys go into a store that keeps nothing.
RunnerOptions optionsToPlay(const host::Replay& replay, const GameRecording& recording, RunnerOptions options) {
    options.seed = replay.header.seed;
    options.store = ":memory:";
    options.arena = recording.arena;
    options.matches = recording.matches;
    options.maxMatchSeconds = recording.maxMatchSeconds;
    options.stats = recording.stats;
    return options;
}

}  // namespace

HeadlessRunner::Summary HeadlessRunner::run(std::ostream& out, std::ostream& problems) const {
    if (options_.replay.empty()) return play(nullptr, out, problems);
    const host::Replay replay = host::ReplayReader::read(options_.replay);
    const GameRecording recording = GameRecording::of(replay, options_.replay, contentFolderOf(options_));
    // Playback only refers to `replay`, which lives in this function until play() has returned.
    const Playback playback{replay, recording.program == GameRecording::Program::Window};
    HeadlessRunner playing(optionsToPlay(replay, recording, options_));
    // The second runner starts with no row output, so the stream and player number are carried
    // over.
    playing.rows_ = rows_;
    playing.player_ = player_;
    // play(), not run(): the copied options still name the replay file, so run() would read it
    // again and recurse without end.
    return playing.play(&playback, out, problems);
}

HeadlessRunner::Summary HeadlessRunner::play(const Playback* playback, std::ostream& out,
                                             std::ostream& problems) const {
    host::SharedFields::resetAll();
    // Declared before the engine and so destroyed after it, because the engine's clients write to
    // the log held here.
    HeadlessServices services(
        pathOr(options_.eventLog, options_, eventLogFileName), pathOr(options_.store, options_, storeFileName),
        options_.store.empty() ? host::Store::PathOrigin::GameDefault : host::Store::PathOrigin::UserGiven);
    host::Engine engine;
    setUp(engine, services, problems);
    // Both branches build the driver in place; FrameDriver cannot be copied or moved.
    FrameDriver driver =
        playback ? FrameDriver(engine, playback->replay, options_.replay) : FrameDriver(engine, options_.bot);
    std::optional<host::ReplayRecorder> recorder;
    if (!options_.record.empty())
        driver.record(recorder.emplace(engine, options_.record,
                                       recordingOf(options_).header(options_.seed, contentFolderOf(options_))));
    // The session test comes first, so a window session goes to runSession whatever options_.arena
    // says.
    Summary summary = playback && playback->isWindowSession ? runSession(engine, driver, out)
                      : options_.arena                      ? runArena(engine, driver, out)
                                                            : runGame(engine, driver, out);
    if (recorder) recorder->finish();
    driver.expectAllPlayed();
    // Read once the frames have run, so that a log failure during play is counted as well as one
    // on opening.
    summary.eventLogFailed = services.eventLogFailed();
    return summary;
}

void HeadlessRunner::setUp(host::Engine& engine, HeadlessServices& services, std::ostream& problems) const {
    engine.setFixedFrameTime(frameSeconds);
    // Must come before the setInt calls below, which write to the store installed here.
    services.installInto(engine, problems);
    engine.random().seed(options_.seed);
    for (const auto& [key, value] : options_.storedValues) engine.store().setInt(key, value);
    // Written after the stored values, so an explicit level wins over the same key among them.
    if (options_.level) engine.store().setInt(storedKeys::level, *options_.level);
    setUpGame(engine, contentFolderOf(options_), options_.arena ? arenaSceneIndex : gameSceneIndex);
}

HeadlessRunner::Summary HeadlessRunner::runGame(host::Engine& engine, FrameDriver& driver, std::ostream& out) const {
    engine.loadSceneNow(bootSceneIndex);
    // Taken after the boot scene's load, so the first wait needs a further load.
    int loadsSeen = engine.loadsCompleted();
    Summary summary;
    for (int number = 1; number <= options_.matches; ++number) {
        waitForScene(engine, driver, loadsSeen, gameSceneIndex);
        const MatchReport report = playMatch(engine, driver, number);
        // The stats wait below leaves this count alone on purpose. If it is 2 here, that wait runs
        // until a third load brings the game scene; the next round's wait, still comparing with 2,
        // then returns at once. Updating it after the stats wait would make the next round wait
        // for one load too many.
        loadsSeen = engine.loadsCompleted();
        out << report.line() << '\n' << std::flush;
        writeRow(engine, report);
        if (options_.stats) {
            // The next match waits for this same load, so only the last match plays on for it.
            waitForScene(engine, driver, loadsSeen, gameSceneIndex);
            out << SoakFigures::of(engine).line(number) << '\n' << std::flush;
        }
        count(report, summary);
    }
    // The engine's whole clock, so menus, loads and end screens count along with the matches.
    summary.gameSeconds = engine.time().time;
    return summary;
}

HeadlessRunner::Summary HeadlessRunner::runSession(host::Engine& engine, FrameDriver& driver, std::ostream& out) const {
    engine.loadSceneNow(bootSceneIndex);
    Summary summary;
    std::optional<MatchWatch> watch;
    const auto report = [&](const MatchReport& ended) {
        out << ended.line() << '\n' << std::flush;
        writeRow(engine, ended);
        count(ended, summary);
        // Ends the watch, so a match is reported once and the frames between its end screen and
        // the next load are not observed.
        watch.reset();
    };
    int loadsSeen = engine.loadsCompleted();
    int number = 0;
    // Each pass plays one recorded frame, so the recording's length bounds the loop and
    // options_.matches plays no part.
    while (driver.framesLeft() > 0) {
        driver.runFrame();
        if (engine.loadsCompleted() != loadsSeen) {
            loadsSeen = engine.loadsCompleted();
            // A load while a match is still watched means its scene was left before an end screen
            // was seen. It is closed as a timeout before a new watch can take its place.
            if (watch) report(watch->timedOut());
            if (engine.activeSceneIndex() == gameSceneIndex) watch.emplace(engine, ++number);
        } else if (watch) {
            // Not reached on a frame that completed a load: a new watch first observes the frame
            // after.
            if (const std::optional<MatchReport> ended = watch->observe()) report(*ended);
        }
    }
    if (watch) report(watch->timedOut());
    summary.gameSeconds = engine.time().time;
    return summary;
}

void HeadlessRunner::waitForScene(host::Engine& engine, FrameDriver& driver, int loadsBefore, int sceneIndex) {
    const double deadline = engine.time().time + loadBoundSeconds;
    // Both conditions are needed. The count rules out a scene still active from before: with
    // loadsBefore 2 and the game scene showing, the loop goes on until a third load. The index
    // lets loads of other scenes on the way go by.
    while (engine.loadsCompleted() <= loadsBefore || engine.activeSceneIndex() != sceneIndex) {
        // The bound is game time, not real time: 10 s is about 600 frames at the fixed frame time.
        if (engine.time().time > deadline)
            driver.fail(std::string(sceneIndex == arenaSceneIndex ? "the gun arena" : "the game scene") +
                        " did not load within " + std::to_string(static_cast<int>(loadBoundSeconds)) +
                        " s of game time");
        driver.runFrame();
    }
}

MatchReport HeadlessRunner::playMatch(host::Engine& engine, FrameDriver& driver, int number) const {
    MatchWatch watch(engine, number);
    while (true) {
        driver.runFrame();
        // Observed before the time bound is tested, so a match whose end screen opens on the very
        // frame that reaches the bound keeps its win or loss.
        if (const std::optional<MatchReport> report = watch.observe()) return *report;
        if (watch.elapsed() >= options_.maxMatchSeconds) {
            // No end screen is open to lead on to the next match, so the scene is requested here;
            // the caller's next wait runs the frames until it is loaded.
            engine.loadScene(gameSceneIndex);
            return watch.timedOut();
        }
    }
}

HeadlessRunner::Summary HeadlessRunner::runArena(host::Engine& engine, FrameDriver& driver, std::ostream& out) const {
    Summary summary;
    // Taken before the boot load, unlike in runGame. The boot scene's own load already passes the
    // count, so it is the scene index that holds the wait until the arena is active.
    const int loadsBefore = engine.loadsCompleted();
    engine.loadSceneNow(bootSceneIndex);
    waitForScene(engine, driver, loadsBefore, arenaSceneIndex);
    for (int number = 1; number <= options_.matches; ++number) {
        // The wait above has already brought in the arena for match 1.
        if (number > 1) engine.loadSceneNow(arenaSceneIndex);
        const ArenaMatch::Report report = ArenaMatch::play(engine, driver, number, options_.maxMatchSeconds);
        out << report.line() << '\n' << std::flush;
        writeRow(engine, report);
        if (options_.stats) {
            engine.loadSceneNow(arenaSceneIndex);  // as the next match loads it, so that the figures compare
            out << SoakFigures::of(engine).line(number) << '\n' << std::flush;
        }
        // count() looks at the result alone, so the other fields can keep their defaults.
        MatchReport counted;
        counted.result = report.result;
        count(counted, summary);
    }
    summary.gameSeconds = engine.time().time;
    return summary;
}

void HeadlessRunner::count(const MatchReport& report, Summary& summary) {
    switch (report.result) {
        case MatchReport::Result::Win: ++summary.wins; break;
        case MatchReport::Result::Loss: ++summary.losses; break;
        case MatchReport::Result::Timeout: ++summary.timeouts; break;
    }
}

template <class Report>
void HeadlessRunner::writeRow(host::Engine& engine, const Report& report) const {
    // The type of `report` selects the MatchRow::of overload, for the game or the arena. The store
    // is read at this moment, so the row shows what it holds right after the match.
    if (rows_) *rows_ << MatchRow::of(report, engine.store(), player_).line() << '\n';
}
