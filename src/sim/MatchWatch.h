#pragma once
#include <optional>

#include "host/core/Ref.h"
#include "sim/CanvasScreen.h"
#include "sim/MatchReport.h"

namespace host {
class Engine;
}
class PlayerYear;
class YearPoints;

// Follows one match of the game scene from its load: the level and layout it plays, the player's year, when it
// was won or lost and what it earned. The match counts as over once its end screen is open.
class MatchWatch {
public:
    // Starts with the game scene that has just been loaded; `number` counts the run's matches.
    MatchWatch(host::Engine& engine, int number);

    // Looks at the scene after a frame; the report once the end screen is open.
    std::optional<MatchReport> observe();
    // The report of a match stopped before it ended.
    MatchReport timedOut() const;
    // Game seconds since the scene was loaded.
    double elapsed() const;

private:
    MatchReport reportWith(MatchReport::Result result, float matchSeconds) const;

    host::Engine& engine_;
    host::Ref<PlayerYear> playerYear_;  // missing once the player's crowd is lost
    host::Ref<YearPoints> yearPoints_;
    CanvasScreen winScreen_;
    CanvasScreen loseScreen_;
    MatchReport report_;           // level and layout, filled in at the start
    double startedAt_;             // game time of the load
    std::optional<float> lostAt_;  // the match timer when the player's crowd was lost
};
