/*
 * Gathers one match's report from the live scene: the constructor records level and layout,
 * observe() follows the year and the loss after each frame, and reportWith adds the result, time
 * and gems at the end.
 */
#include "sim/MatchWatch.h"

#include "economy/YearPoints.h"
#include "host/core/Engine.h"
#include "match/GameManager.h"
#include "years/PlayerYear.h"

MatchWatch::MatchWatch(host::Engine& engine, int number)
    : engine_(engine), winScreen_(engine, "Win_UI"), loseScreen_(engine, "Lose_UI"), startedAt_(engine.time().time) {
    report_.number = number;
    if (const auto* manager = engine_.scene().findObjectOfType<GameManager>()) {
        report_.level = manager->levelNo;
        report_.layout = manager->activeLevel;
        // A negative index turns into a huge unsigned one, so the single bounds test below rejects
        // it too.
        const auto index = static_cast<std::size_t>(manager->activeLevel);
        if (index < manager->levels.size() && manager->levels[index])
            report_.layoutName = manager->levels[index]->name();
    }
    playerYear_ = engine_.scene().findObjectOfType<PlayerYear>();
    yearPoints_ = engine_.scene().findObjectOfType<YearPoints>();
    if (playerYear_) report_.playerYear = playerYear_->playerYearValue;
}

std::optional<MatchReport> MatchWatch::observe() {
    if (playerYear_) report_.playerYear = playerYear_->playerYearValue;
    // Keeps the timer of the first frame on which the started match was lost; a vanished
    // PlayerYear counts as a loss as well.
    if (!lostAt_ && GameManager::isGameStarted && (!playerYear_ || playerYear_->isGameLost))
        lostAt_ = GameManager::scoreTimer;
    if (winScreen_.open()) return reportWith(MatchReport::Result::Win, GameManager::scoreTimer);
    // The lose screen may open later than the loss: lost at 40 s and opened at 42 s, the match
    // reports 40.
    if (loseScreen_.open()) return reportWith(MatchReport::Result::Loss, lostAt_.value_or(GameManager::scoreTimer));
    return std::nullopt;
}

MatchReport MatchWatch::timedOut() const { return reportWith(MatchReport::Result::Timeout, GameManager::scoreTimer); }

double MatchWatch::elapsed() const { return engine_.time().time - startedAt_; }

MatchReport MatchWatch::reportWith(MatchReport::Result result, float matchSeconds) const {
    // Works on a copy, leaving report_ as it was.
    MatchReport report = report_;
    report.result = result;
    report.matchSeconds = matchSeconds;
    if (yearPoints_) report.gems = yearPoints_->levelPoints;
    return report;
}
