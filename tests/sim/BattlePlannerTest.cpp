/*
 * Gives hand-built sights of the arena to BattlePlanner::replan and checks the course, the fleeing
 * flag and the time of the next plan that come out. The table test takes a fresh planner for each
 * sight, so no case leans on another; the detour test keeps one planner, because its detours
 * depend on where the earlier plans stood. Time is a plain number passed in, so nothing waits on a
 * clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "sim/BattlePlanner.h"

namespace {

FightOdds::Side crowd(float year, int livePoints) {
    FightOdds::Side side;
    side.year = year;
    side.livePoints = livePoints;
    return side;
}

// The player's crowd of 300 live points at year 100 in the middle of an arena 100 wide.
ArenaView::Sight arena() {
    ArenaView::Sight sight;
    sight.hasPlayer = true;
    sight.player = crowd(100, 300);
    sight.arenaHalfSize = 50.0f;
    return sight;
}

// A strike takes 50 at year 100 and 80 at year 800, so this rival ends the player's 300 points in
// four strikes, while its own 2000 would need forty.
const ArenaView::Rival strongRival{{6, 0, 0}, crowd(800, 2000)};
const ArenaView::Rival weakRival{{0, 0, 10}, crowd(100, 100)};

// Expects vectors of length one. Rounding can push their dot product just past 1, where acos gives
// NaN and the comparisons fail, hence the clamp.
float angleBetween(Vec3 a, Vec3 b) { return std::acos(std::clamp(dot(a, b), -1.0f, 1.0f)) * 180.0f / 3.14159265f; }

TEST(BattlePlannerTest, ChoosesWhereToGoFromWhatItSees) {
    const struct {
        const char* name;
        ArenaView::Sight sight;
        std::optional<Vec3> course;
        bool fleeing = false;
    } cases[] = {
        {"to the nearest camp",
         [] {
             auto s = arena();
             s.camps = {{30, 0, 0}, {0, 0, -20}};
             return s;
         }(),
         Vec3{0, 0, -1}},
        {"to a fight it wins before a camp as near",
         [] {
             auto s = arena();
             s.camps = {{-10, 0, 0}};
             s.rivals = {weakRival};
             return s;
         }(),
         Vec3{0, 0, 1}},
        {"away from a rival it would lose to",
         [] {
             auto s = arena();
             s.camps = {{20, 0, 0}};
             s.rivals = {strongRival};
             return s;
         }(),
         Vec3{-1, 0, 0}, true},
        {"away from two rivals it would beat one by one but not together",
         [] {
             auto s = arena();
             // Each rival falls to four strikes of 50 and alone costs 200 of the 500 points. Both
             // striking at once take 100 a round: 400 in the first four rounds, and the last 100
             // before the second rival has fallen.
             s.player = crowd(100, 500);
             s.camps = {{20, 0, 0}};
             s.rivals = {{{5, 0, 0}, crowd(100, 200)}, {{0, 0, 5}, crowd(100, 200)}};
             return s;
         }(),
         Vec3{-1, 0, -1}.normalized(), true},
        {"to the weakest rival once nothing else is left",
         [] {
             auto s = arena();
             // The expected choice has fewer points, though it is older and five times as far
             // away.
             s.rivals = {strongRival, {{0, 0, -30}, crowd(900, 1500)}};
             return s;
         }(),
         Vec3{0, 0, -1}},
        {"standing in a camp until it breaks",
         [] {
             auto s = arena();
             s.camps = {{0.5f, 0, 0}};
             return s;
         }(),
         std::nullopt},
        {"nowhere without its crowd",
         [] {
             auto s = arena();
             s.hasPlayer = false;
             s.camps = {{9, 0, 0}};
             return s;
         }(),
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BattlePlanner planner;
        planner.replan(c.sight, 0.0);
        const std::optional<Vec3> course = planner.course();
        ASSERT_EQ(course.has_value(), c.course.has_value());
        EXPECT_EQ(planner.isFleeing(), c.fleeing);
        if (course) {
            EXPECT_LT(angleBetween(*course, *c.course), 1.0f);
        }
    }
}

TEST(BattlePlannerTest, FleesAlongTheWallWhenARivalCornersIt) {
    auto sight = arena();
    sight.playerPosition = {-46, 0, 0};
    sight.camps = {{0, 0, 30}};
    // The wall at x = -50 is 4 behind the player and the rival 6 in front, so fleeing straight
    // away from it would end at the wall.
    sight.rivals = {{{-40, 0, 0}, strongRival.strength}};
    BattlePlanner planner;
    planner.replan(sight, 0.0);

    ASSERT_TRUE(planner.course().has_value());
    EXPECT_LT(std::abs(planner.course()->x), 0.5f);
}

TEST(BattlePlannerTest, ReplansOnlyWhenDue) {
    BattlePlanner planner;
    auto sight = arena();
    sight.camps = {{20, 0, 0}};
    planner.replan(sight, 1.0);

    EXPECT_FALSE(planner.isDue(1.0 + BattlePlanner::replanSeconds / 2));
    EXPECT_TRUE(planner.isDue(1.0 + BattlePlanner::replanSeconds));
}

TEST(BattlePlannerTest, TriesWiderSideDirectionsWhileHeldBackAndGoesStraightOnceFree) {
    BattlePlanner planner;
    auto sight = arena();
    const Vec3 camp{0, 0, 40};
    sight.camps = {camp};
    double now = 0.0;
    Vec3 position;
    // The course planned at `position`, and the angle it makes with the straight way to the camp.
    const auto replanAt = [&](Vec3 at) {
        position = at;
        sight.playerPosition = at;
        planner.replan(sight, now);
        now += BattlePlanner::replanSeconds;
        return *planner.course();
    };
    const auto offStraight = [&](Vec3 course) { return angleBetween(course, (camp - position).normalized()); };

    EXPECT_LT(offStraight(replanAt({0, 0, 0})), 1.0f);
    // No progress: a detour to one side, kept for a while as the crowd moves along it.
    const Vec3 firstDetour = replanAt({0, 0, 0});
    EXPECT_NEAR(offStraight(firstDetour), 60.0f, 1.0f);
    // The 60 degrees are held against the straight way from each new place: after three moves of 2
    // the crowd is about 5.2 aside and 3 nearer, which turns that way by 8 degrees, so one fixed
    // course would miss.
    for (int plan = 0; plan < 3; ++plan) EXPECT_NEAR(offStraight(replanAt(position + firstDetour * 2.0f)), 60.0f, 1.0f);
    // Then straight again; held back once more, it tries the other side.
    EXPECT_LT(offStraight(replanAt(position + firstDetour * 2.0f)), 1.0f);
    const Vec3 straight = (camp - position).normalized();
    const Vec3 secondDetour = replanAt(position);
    EXPECT_NEAR(offStraight(secondDetour), 60.0f, 1.0f);
    // The sign of y tells on which side of the straight way a course lies, so a negative product
    // means opposite sides.
    EXPECT_LT(cross(straight, firstDetour).y * cross(straight, secondDetour).y, 0.0f);
}

}  // namespace
