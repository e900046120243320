/*
 * Runs an arena match frame by frame and sums it up in a report. The overload taking a style loads
 * the scene and builds a driver, then hands over to the other, which expects the arena to be
 * loaded already. After each frame the result is read off the end screens in the scene, and coins
 * are measured as the change in a stored value.
 */
#include "sim/ArenaMatch.h"

#include <cstdio>

#include "arena/CoinPickUp.h"
#include "arena/GameControl.h"
#include "common/StoredKeys.h"
#include "content/GameSetup.h"
#include "host/core/Engine.h"
#include "host/store/Store.h"
#include "sim/FrameDriver.h"

namespace {

// The result once an end screen of the arena is open.
std::optional<MatchReport::Result> outcome(const host::Scene& scene) {
    const host::GameObject* screens = scene.findWithTag("UI");
    const host::GameObject* lose = screens ? screens->findChild("Lose_UI") : nullptr;
    const host::GameObject* win = screens ? screens->findChild("Win_UI") : nullptr;
    // The lose screen is asked first, so a match with both open counts as a loss.
    if (lose && lose->activeSelf()) return MatchReport::Result::Loss;
    if (win && win->activeSelf()) return MatchReport::Result::Win;
    return std::nullopt;
}

}  // namespace

std::string ArenaMatch::Report::line() const {
    char time[32];
    std::snprintf(time, sizeof time, "%.2f", seconds);
    return "arena " + std::to_string(number) + ": " + std::string(MatchReport::nameOf(result)) + ", " + time +
           " s, knock-outs " + std::to_string(knockOuts) + ", coins +" + std::to_string(coins);
}

ArenaMatch::Report ArenaMatch::play(host::Engine& engine, FrameDriver& driver, int number, double maxSeconds) {
    // Stored coins may predate the match, so only the difference counts: 20 before and 34 after
    // give +14.
    const int coinsBefore = engine.store().getInt(storedKeys::coinValues, 0);
    const double startedAt = engine.time().time;
    Report report;
    report.number = number;
    // Without an end screen the report keeps its default result, Timeout. The bound is checked
    // before a frame, so the last one can carry the time slightly past it.
    while (engine.time().time - startedAt < maxSeconds) {
        driver.runFrame();
        if (const std::optional<MatchReport::Result> result = outcome(engine.scene())) {
            report.result = *result;
            break;
        }
    }
    report.seconds = engine.time().time - startedAt;
    report.knockOuts = GameControl::enemiesShot;
    report.coins = engine.store().getInt(storedKeys::coinValues, 0) - coinsBefore;
    return report;
}

ArenaMatch::Report ArenaMatch::play(host::Engine& engine, BotStyle style, int number, double maxSeconds) {
    engine.loadSceneNow(arenaSceneIndex);
    FrameDriver driver(engine, style);
    return play(engine, driver, number, maxSeconds);
}
