#include "sim/BattlePlanner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr float threatDistance = 15.0f;    // rivals it would lose to are avoided inside this distance
constexpr float fightMarginShare = 0.25f;  // a fight is taken when it leaves this share of the live points
constexpr float fightPreference = 0.8f;    // a winnable fight counts as this much nearer than a camp
constexpr float campReach = 1.0f;          // stands still this close to a camp, inside its trigger
constexpr float rivalReach = 3.0f;         // stands still this close to a rival it fights
constexpr float fleeLookahead = 10.0f;     // how far ahead a flight direction is checked against the walls
constexpr float wallMargin = 6.0f;         // flights keep this far from the walls
constexpr float wallWeight = 2.0f;         // a flight toward a wall counts this much worse than one along it
constexpr int fleeDirections = 16;
constexpr float minimumProgress = 0.5f;  // less movement than this between two plans counts as held back
constexpr int detourPlans = 4;           // a detour is kept this many plans
constexpr int freePlansToForget = 8;     // moving freely this many plans forgets the detours tried
constexpr std::array<float, 8> detourAngles{60.0f, -60.0f, 100.0f, -100.0f, 140.0f, -140.0f, 30.0f, -30.0f};

float groundDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

Vec3 groundDirection(Vec3 from, Vec3 to) { return Vec3{to.x - from.x, 0.0f, to.z - from.z}.normalized(); }

Vec3 turnedAboutUp(Vec3 direction, float degrees) {
    const float radians = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {direction.x * c + direction.z * s, 0.0f, -direction.x * s + direction.z * c};
}

bool canBeat(const ArenaView::Sight& sight, const ArenaView::Rival& rival) {
    const FightOdds::Outcome odds = FightOdds::duel(sight.player, rival.strength);
    return odds.playerWins &&
           static_cast<float>(odds.playerPointsLeft) >= fightMarginShare * static_cast<float>(sight.player.livePoints);
}

// Rivals fighting side by side, as one side: all their live points, the oldest one's year and gains, striking as
// often as all of them together.
ArenaView::Rival together(const std::vector<ArenaView::Rival>& rivals) {
    const auto oldest = std::max_element(
        rivals.begin(), rivals.end(), [](const auto& a, const auto& b) { return a.strength.year < b.strength.year; });
    FightOdds::Side gang = oldest->strength;
    gang.livePoints = 0;
    float strikesPerSecond = 0.0f;
    for (const ArenaView::Rival& rival : rivals) {
        gang.livePoints += rival.strength.livePoints;
        if (rival.strength.attackInterval > 0.0f) strikesPerSecond += 1.0f / rival.strength.attackInterval;
    }
    gang.attackInterval = strikesPerSecond > 0.0f ? 1.0f / strikesPerSecond : 0.0f;
    return {oldest->position, gang};
}

// The way toward `target`, or none once within `reach`.
std::optional<Vec3> toward(Vec3 position, Vec3 target, float reach) {
    if (groundDistance(position, target) <= reach) return std::nullopt;
    return groundDirection(position, target);
}

// How far the point a look-ahead away lies beyond the walls' margin, in look-aheads, weighted.
float wallPenalty(const ArenaView::Sight& sight, Vec3 direction) {
    if (sight.arenaHalfSize <= 0.0f) return 0.0f;
    const Vec3 ahead = sight.playerPosition + direction * fleeLookahead;
    const float limit = sight.arenaHalfSize - wallMargin;
    const float beyond = std::max(0.0f, std::abs(ahead.x) - limit) + std::max(0.0f, std::abs(ahead.z) - limit);
    return wallWeight * beyond / fleeLookahead;
}

}  // namespace

void BattlePlanner::replan(const ArenaView::Sight& sight, double now) {
    nextPlanAt_ = now + replanSeconds;
    if (!sight.hasPlayer) {
        course_ = std::nullopt;
        isFleeing_ = false;
        return;
    }
    const std::optional<Vec3> away = fleeCourse(sight);
    isFleeing_ = away.has_value();
    course_ = aroundObstacles(away ? away : attackCourse(sight), sight.playerPosition);
    lastPosition_ = sight.playerPosition;
}

// Away from the rivals near it when it would lose to them, together or alone, weighted by nearness, and clear of the
// walls. No flight once camps and winnable fights are all gone: then it has to take a fight.
std::optional<Vec3> BattlePlanner::fleeCourse(const ArenaView::Sight& sight) {
    std::vector<ArenaView::Rival> near;
    bool anyWinnable = !sight.camps.empty();
    for (const ArenaView::Rival& rival : sight.rivals) {
        anyWinnable = anyWinnable || canBeat(sight, rival);
        if (groundDistance(sight.playerPosition, rival.position) <= threatDistance) near.push_back(rival);
    }
    if (near.empty() || !anyWinnable || canBeat(sight, together(near))) return std::nullopt;
    float weightSum = 0.0f;
    Vec3 weightedAway;
    for (const ArenaView::Rival& rival : near) {
        const float weight = 1.0f / std::max(groundDistance(sight.playerPosition, rival.position), 1.0f);
        weightedAway += groundDirection(rival.position, sight.playerPosition) * weight;
        weightSum += weight;
    }
    const Vec3 away = weightedAway / weightSum;
    Vec3 best;
    float bestScore = -std::numeric_limits<float>::max();
    for (int i = 0; i < fleeDirections; ++i) {
        const Vec3 direction = turnedAboutUp(Vec3::forward(), 360.0f * static_cast<float>(i) / fleeDirections);
        const float score = dot(direction, away) - wallPenalty(sight, direction);
        if (score > bestScore) {
            bestScore = score;
            best = direction;
        }
    }
    return best;
}

// To the nearest winnable fight or camp, a fight counting a little nearer; without either, to the rival with the
// fewest live points.
std::optional<Vec3> BattlePlanner::attackCourse(const ArenaView::Sight& sight) {
    const ArenaView::Rival* weakest = nullptr;
    std::optional<Vec3> best;
    float bestCost = std::numeric_limits<float>::max();
    for (const ArenaView::Rival& rival : sight.rivals) {
        if (!weakest || rival.strength.livePoints < weakest->strength.livePoints) weakest = &rival;
        const float cost = groundDistance(sight.playerPosition, rival.position) * fightPreference;
        if (cost < bestCost && canBeat(sight, rival)) {
            bestCost = cost;
            best = rival.position;
        }
    }
    bool campChosen = false;
    for (const Vec3& camp : sight.camps) {
        const float cost = groundDistance(sight.playerPosition, camp);
        if (cost < bestCost) {
            bestCost = cost;
            best = camp;
            campChosen = true;
        }
    }
    if (!best && weakest) best = weakest->position;
    if (!best) return std::nullopt;
    return toward(sight.playerPosition, *best, campChosen ? campReach : rivalReach);
}

std::optional<Vec3> BattlePlanner::aroundObstacles(std::optional<Vec3> wanted, Vec3 position) {
    const bool heldBack = course_ && groundDistance(position, lastPosition_) < minimumProgress;
    if (!wanted) return std::nullopt;
    if (heldBack) {
        ++detourStep_;
        detourPlansLeft_ = detourPlans;
        freePlans_ = 0;
    } else if (detourPlansLeft_ == 0 && ++freePlans_ >= freePlansToForget) {
        detourStep_ = 0;
    }
    if (detourPlansLeft_ == 0 || detourStep_ == 0) return wanted;
    --detourPlansLeft_;
    const auto angle = detourAngles[static_cast<std::size_t>(detourStep_ - 1) % detourAngles.size()];
    return turnedAboutUp(*wanted, angle);
}
