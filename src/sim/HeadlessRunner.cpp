#include "sim/HeadlessRunner.h"

#include <filesystem>
#include <ostream>
#include <stdexcept>

#include "content/GameSetup.h"
#include "host/DataFolder.h"
#include "host/Engine.h"
#include "host/Random.h"
#include "host/SharedFields.h"
#include "host/Store.h"
#include "sim/ArenaMatch.h"
#include "sim/Bot.h"
#include "sim/HeadlessServices.h"
#include "sim/MatchWatch.h"

namespace {

// `given`, or the file `fileName` in the data folder.
std::string pathOr(const std::string& given, const RunnerOptions& options, const char* fileName) {
    if (!given.empty()) return given;
    return (host::DataFolder::resolve(options.dataFolder) / fileName).string();
}

}  // namespace

HeadlessRunner::Summary HeadlessRunner::run(std::ostream& out, std::ostream& problems) const {
    host::SharedFields::resetAll();
    HeadlessServices services(pathOr(options_.eventLog, options_, eventLogFileName),
                              pathOr(options_.store, options_, storeFileName));
    host::Engine engine;
    engine.setFixedFrameTime(frameSeconds);
    if (const std::optional<std::string> problem = services.installInto(engine)) problems << *problem << '\n';
    engine.random().seed(options_.seed);
    if (options_.level) engine.store().setInt("Level", *options_.level);
    setUpGame(engine,
              options_.content.empty() ? GameContent::defaultFolder() : std::filesystem::path(options_.content));
    if (options_.arena) return runArena(engine, out);

    Bot bot(engine, options_.bot);
    engine.loadSceneNow(bootSceneIndex);
    int loadsSeen = engine.loadsCompleted();
    Summary summary;
    for (int number = 1; number <= options_.matches; ++number) {
        waitForGameScene(engine, bot, loadsSeen);
        const MatchReport report = playMatch(engine, bot, number);
        loadsSeen = engine.loadsCompleted();
        out << report.line() << '\n' << std::flush;
        count(report, summary);
    }
    summary.gameSeconds = engine.time().time;
    return summary;
}

void HeadlessRunner::waitForGameScene(host::Engine& engine, Bot& bot, int loadsBefore) {
    const double deadline = engine.time().time + loadBoundSeconds;
    while (engine.loadsCompleted() <= loadsBefore || engine.activeSceneIndex() != gameSceneIndex) {
        if (engine.time().time > deadline)
            throw std::runtime_error("the game scene did not load within " +
                                     std::to_string(static_cast<int>(loadBoundSeconds)) + " s of game time");
        bot.act();
        engine.runFrame();
    }
}

MatchReport HeadlessRunner::playMatch(host::Engine& engine, Bot& bot, int number) const {
    MatchWatch watch(engine, number);
    while (true) {
        bot.act();
        engine.runFrame();
        if (const std::optional<MatchReport> report = watch.observe()) return *report;
        if (watch.elapsed() >= options_.maxMatchSeconds) {
            engine.loadScene(gameSceneIndex);
            return watch.timedOut();
        }
    }
}

HeadlessRunner::Summary HeadlessRunner::runArena(host::Engine& engine, std::ostream& out) const {
    Summary summary;
    for (int number = 1; number <= options_.matches; ++number) {
        const ArenaMatch::Report report = ArenaMatch::play(engine, options_.bot, number, options_.maxMatchSeconds);
        out << report.line() << '\n' << std::flush;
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
