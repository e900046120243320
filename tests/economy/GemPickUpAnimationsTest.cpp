/*
 * Follows picked-up gems from the flying image to the wallet. StartGemMove puts an image under the
 * canvas, frames carry it to the icon, and the credit comes one frame after it gets there. The
 * tests measure this timing, the spread of the random amounts, overlapping flights and the direct
 * credit when there is no camera. Both the wallet's level points and the stored total are checked.
 */
#include <gtest/gtest.h>

#include <map>

#include "common/StoredKeys.h"
#include "economy/GemScene.h"
#include "host/base/Random.h"
#include "host/store/Store.h"

namespace {

using gem_scene::centreOfView;
using gem_scene::GemSceneTest;
using gem_scene::iconPosition;

constexpr int framesOfFlight = 32;  // speed 2 at 64 frames per second

Vec2 screenPositionOf(const host::GameObject& image) {
    return image.getComponent<host::RectTransform>()->screenPosition();
}

TEST_F(GemSceneTest, TheImageEasesFromTheGemToTheIconAndOnlyItsArrivalCredits) {
    flights->StartGemMove(centreOfView);
    ASSERT_EQ(flyingImages().size(), 1u);
    const host::GameObject& image = *flyingImages()[0];
    const auto& rect = *image.getComponent<host::RectTransform>();
    // With both anchors at zero, the image is placed in the same screen coordinates as the icon,
    // whose anchors are also zero.
    EXPECT_EQ(rect.anchorMin, Vec2::zero());
    EXPECT_EQ(rect.anchorMax, Vec2::zero());

    // Each step covers 2/64 of the flight, and the position runs one step ahead of the frames: 15
    // frames show 16/32. The easing is cubic, so 0.5 gives 0.125 of the 440 by 860 pixel distance,
    // which is (595, 1067.5).
    engine.runFrames(framesOfFlight / 2 - 1);  // half way in time: an eighth of the way in space
    EXPECT_EQ(screenPositionOf(image), (Vec2{540.0f + 440.0f / 8, 960.0f + 860.0f / 8}));
    engine.runFrames(framesOfFlight / 2);
    EXPECT_EQ(screenPositionOf(image), iconPosition);
    // The image already covers the icon, but the credit waits for the next frame.
    EXPECT_EQ(wallet->levelPoints, 0);

    engine.runFrame();
    EXPECT_EQ(wallet->levelPoints, 3);
    EXPECT_EQ(engine.store().getInt(storedKeys::yearPoints, 0), 3);
    EXPECT_TRUE(flyingImages().empty());
}

struct AmountCase {
    const char* name;
    std::array<int, 2> amount;
    // An even draw from five values gives about 100 each, so 75 leaves room for chance.
    std::map<int, int> minimumCounts;  // of 500 deliveries, for each value that may come
};

class GemAmount : public GemSceneTest, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(GemAmount, EachDeliveryCreditsAWholeNumberDrawnEvenlyFromTheRange) {
    engine.random().seed(2024);
    flights->amount = GetParam().amount;
    flights->speed = 1000.0f;  // arrives at the next frame's end
    std::map<int, int> counts;
    for (int delivery = 0; delivery < 500; ++delivery) {
        const int before = wallet->levelPoints;
        flights->StartGemMove(centreOfView);
        engine.runFrame();
        ++counts[wallet->levelPoints - before];
    }
    // Equal sizes together with a positive minimum for each listed value also rule out amounts
    // outside the range.
    ASSERT_EQ(counts.size(), GetParam().minimumCounts.size());
    for (const auto& [value, minimum] : GetParam().minimumCounts) EXPECT_GE(counts[value], minimum) << value;
}

INSTANTIATE_TEST_SUITE_P(Ranges, GemAmount,
                         ::testing::Values(AmountCase{"ThreeToThree", {3, 3}, {{3, 500}}},
                                           AmountCase{
                                               "OneToFive", {1, 5}, {{1, 75}, {2, 75}, {3, 75}, {4, 75}, {5, 75}}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(GemSceneTest, ThreeQuickPickUpsFlyThreeImagesAndCreditThreeTimes) {
    host::Collider& crowd = toucher("Player");
    std::vector<int> creditFrames;
    for (int frame = 0; frame < 50; ++frame) {
        // Picks up gems at frames 0, 4 and 8, well before the first one arrives.
        if (frame % 4 == 0 && frame < 12) addGem(centreOfView).OnTriggerEnter(crowd);
        const int before = wallet->levelPoints;
        engine.runFrame();
        if (frame == 8) {
            EXPECT_EQ(flyingImages().size(), 3u);
        }
        if (wallet->levelPoints != before) creditFrames.push_back(frame);
    }
    // Frames count from 0, so a 32-frame flight begun before frame 0 credits in frame 31; the
    // others follow at 35 and 39, keeping their spacing.
    EXPECT_EQ(creditFrames, (std::vector<int>{framesOfFlight - 1, framesOfFlight + 3, framesOfFlight + 7}));
    EXPECT_EQ(wallet->levelPoints, 9);
}

TEST_F(GemSceneTest, WithoutACameraThePickedUpGemsAreCreditedAtOnce) {
    engine.scene().destroyNow(*engine.scene().find("Main Camera"));
    flights->StartGemMove(centreOfView);
    EXPECT_EQ(wallet->levelPoints, 3);
    EXPECT_TRUE(flyingImages().empty());
}

}  // namespace
