/*
 * Checks the reach of an arrow outline, meaning how far its corners and rows extend along a
 * direction. The expected value comes from a plain scan over every point, which is compared
 * exactly with what reachAlong returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "hud/ArrowRing.h"

namespace {

// The reach of an outline is the largest projection of any of its points, both ends of every row included.
float reachOfEveryPoint(const ArrowRing::Outline& outline, Vec2 direction) {
    // Starting at zero makes the reach zero, not negative, when every point lies behind the
    // direction.
    float reach = 0.0f;
    auto take = [&](Vec2 point) { reach = std::max(reach, point.x * direction.x + point.y * direction.y); };
    for (const Vec2 corner : outline.corners) take(corner);
    for (const ArrowRing::Outline::Row& row : outline.rows) {
        take({row.left, row.y});
        take({row.right, row.y});
    }
    return reach;
}

TEST(ArrowRingOutlineTest, ARowReachesAsFarAsTheFartherOfItsEndsInEveryDirection) {
    ArrowRing::Outline outline;
    outline.corners = {{-41.3f, 17.9f}, {12.25f, -80.5f}};
    outline.rows = {
        {-97.31f, -37.31f, 3.7f}, {18.07f, 78.07f, -120.9f}, {-30.0f, 30.0f, 233.3f}, {-1e-3f, 1e-3f, 0.0f}};
    // Half-degree steps cover the full circle, and each is also tried mirrored in x.
    for (int step = 0; step < 720; ++step) {
        const float angle = static_cast<float>(step) * std::numbers::pi_v<float> / 360.0f;
        for (const Vec2 direction : {Vec2{std::cos(angle), std::sin(angle)}, Vec2{-std::cos(angle), std::sin(angle)}}) {
            SCOPED_TRACE(step);
            EXPECT_EQ(outline.reachAlong(direction), reachOfEveryPoint(outline, direction));
        }
    }
    // Cosines and sines of rounded angles seldom give an exact zero, so the axes are tried
    // separately, negative zero included.
    for (const Vec2 direction : {Vec2{0.0f, 1.0f}, Vec2{-0.0f, -1.0f}, Vec2{1.0f, 0.0f}, Vec2{-1.0f, 0.0f}})
        EXPECT_EQ(outline.reachAlong(direction), reachOfEveryPoint(outline, direction));
}

TEST(ArrowRingOutlineTest, AnOutlineBehindTheDirectionReachesNothing) {
    ArrowRing::Outline outline;
    outline.rows = {{-90.0f, -30.0f, 0.0f}};
    // The row's ends project to -90 and -30, both behind the direction.
    EXPECT_EQ(outline.reachAlong({1.0f, 0.0f}), 0.0f);
    EXPECT_EQ(ArrowRing::Outline{}.reachAlong({0.0f, 1.0f}), 0.0f);
}

}  // namespace
