/*
 * Checks that gesture strings parse into pointer events on the right frames, and that malformed
 * ones are refused. A gesture is asked frame by frame for its events, which come out in window
 * points. The helpers map them back to logical pixels, the unit the strings are written in, and
 * compare them in order with an expected list of frame and event pairs.
 */
#include <gtest/gtest.h>

#include "app/PointerGesture.h"
#include "app/ScreenMapping.h"

namespace {

struct Seen {
    PlatformEvent::Type type;
    Vec2 logical;
};

// The events of frames 1 .. last, in logical pixels, each with its frame.
std::vector<std::pair<int, Seen>> eventsOf(const PointerGesture& gesture, const ScreenMapping& mapping, int last) {
    std::vector<std::pair<int, Seen>> seen;
    for (int frame = 1; frame <= last; ++frame) {
        std::vector<PlatformEvent> events;
        gesture.addEventsBefore(frame, mapping, events);
        for (const PlatformEvent& e : events) seen.push_back({frame, {e.type, mapping.toLogical(e.position)}});
    }
    return seen;
}

// The sizes must match before the loop indexes both lists; on a mismatch the assertion leaves this
// helper only, and the calling test goes on. Positions get a small tolerance because they have
// been mapped to window points and back.
void expectEvents(const std::vector<std::pair<int, Seen>>& actual, const std::vector<std::pair<int, Seen>>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "event " << i);
        EXPECT_EQ(actual[i].first, expected[i].first);
        EXPECT_EQ(actual[i].second.type, expected[i].second.type);
        EXPECT_NEAR(actual[i].second.logical.x, expected[i].second.logical.x, 0.01f);
        EXPECT_NEAR(actual[i].second.logical.y, expected[i].second.logical.y, 0.01f);
    }
}

using Type = PlatformEvent::Type;

TEST(PointerGestureTest, ATapPressesAndReleasesInPlaceTwoFramesApartAsWindowPoints) {
    const ScreenMapping mapping(540, 960);  // half the logical size, y down
    // The fields are frame, x and y, the last two in logical pixels and allowed a fraction. In the
    // half-size window x 540 becomes 270, and y 710.5 becomes 355.25 up from the bottom, or 604.75
    // down from the top.
    const auto tap = PointerGesture::parseTap("5:540:710.5");
    ASSERT_TRUE(tap.has_value());
    std::vector<PlatformEvent> first;
    tap->addEventsBefore(5, mapping, first);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].position.x, 270.0f);  // window points, from the top
    EXPECT_NEAR(first[0].position.y, 960.0f - 355.25f, 1e-3f);
    expectEvents(eventsOf(*tap, mapping, 10),
                 {{5, {Type::PointerDown, {540, 710.5f}}}, {7, {Type::PointerUp, {540, 710.5f}}}});
}

TEST(PointerGestureTest, ADragMovesInEqualStepsAndReleasesTheFrameAfter) {
    const ScreenMapping mapping(1080, 1920);
    // Start frame, start point, offset and number of steps: (30, -60) over 3 steps moves by (10,
    // -20) a frame. The press takes frame 2, the moves frames 3 to 5, and the release frame 6 at
    // the end point.
    const auto drag = PointerGesture::parseDrag("2:100:200:30:-60:3");
    ASSERT_TRUE(drag.has_value());
    expectEvents(eventsOf(*drag, mapping, 10), {{2, {Type::PointerDown, {100, 200}}},
                                                {3, {Type::PointerMove, {110, 180}}},
                                                {4, {Type::PointerMove, {120, 160}}},
                                                {5, {Type::PointerMove, {130, 140}}},
                                                {6, {Type::PointerUp, {130, 140}}}});
}

TEST(PointerGestureTest, MalformedGesturesAreRefused) {
    // Covers missing, extra and empty fields, frames below 1, fractional or huge frames, and
    // coordinates that are not finite numbers.
    for (const char* tap : {"", "5", "5:1", "5:1:2:3", "0:1:2", "-1:1:2", "x:1:2", "5:a:2", "5:1:", "5:1:nan",
                            "5:1:inf", "1.5:1:2", "999999999:1:2"}) {
        SCOPED_TRACE(tap);
        EXPECT_FALSE(PointerGesture::parseTap(tap).has_value());
    }
    // Too few fields, zero steps, too many fields, and an offset that is not a number.
    for (const char* drag : {"1:2:3:4:5", "1:2:3:4:5:0", "1:2:3:4:5:6:7", "1:2:3:x:5:6"}) {
        SCOPED_TRACE(drag);
        EXPECT_FALSE(PointerGesture::parseDrag(drag).has_value());
    }
}

}  // namespace
