#pragma once
#include <optional>

#include "common/Vec3.h"
#include "sim/ArenaView.h"

// Decides where the bot's crowd walks: away from rival crowds near it that it would lose to (alone or side by side),
// to fights it would win and to camps to break for allies and years. When nothing is left but fights it would
// lose, it takes on the weakest rival.
// It re-plans a few times a second, keeps its course in between, and steers round whatever holds it back by trying
// side directions, wider each time, until it moves again.
class BattlePlanner {
public:
    static constexpr double replanSeconds = 0.25;

    // True when the course is to be planned anew at game time `now`.
    bool isDue(double now) const { return now + 1e-9 >= nextPlanAt_; }
    // Plans the course from what the bot sees at game time `now`.
    void replan(const ArenaView::Sight& sight, double now);
    // The walking direction on the ground (unit length), or none to stand still.
    std::optional<Vec3> course() const { return course_; }
    // True while the course runs away from rivals it would lose to.
    bool isFleeing() const { return isFleeing_; }

private:
    static std::optional<Vec3> fleeCourse(const ArenaView::Sight& sight);
    static std::optional<Vec3> attackCourse(const ArenaView::Sight& sight);
    // `wanted` turned aside while a detour lasts; counts progress and starts detours.
    std::optional<Vec3> aroundObstacles(std::optional<Vec3> wanted, Vec3 position);

    double nextPlanAt_ = 0.0;
    std::optional<Vec3> course_;  // the course held until the next plan
    bool isFleeing_ = false;      // course_ is a flight
    Vec3 lastPosition_;           // where the crowd stood at the last plan
    int detourStep_ = 0;          // detours tried since the crowd last moved freely; picks the side angle
    int detourPlansLeft_ = 0;     // plans for which the current detour is kept
    int freePlans_ = 0;           // plans in a row with progress on the wanted course
};
