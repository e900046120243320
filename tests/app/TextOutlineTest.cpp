#include <gtest/gtest.h>

#include "app/TextOutline.h"

namespace {

RgbaImage onePixel(uint8_t alpha) {
    RgbaImage text(1, 1);
    uint8_t* p = text.pixel(0, 0);
    p[0] = p[1] = p[2] = 255;
    p[3] = alpha;
    return text;
}

TEST(TextOutlineTest, TheLettersAreRepeatedInEightDirectionsAroundAnEmptyMiddle) {
    const RgbaImage outline = TextOutline::around(onePixel(255), 2.0f);
    const int pad = TextOutline::padding(2.0f);
    ASSERT_EQ(outline.width, 1 + 2 * pad);
    ASSERT_EQ(outline.height, 1 + 2 * pad);
    const auto alpha = [&](int dx, int dy) { return outline.pixel(pad + dx, pad + dy)[3]; };
    for (const auto& [dx, dy] : {std::pair{2, 0}, {-2, 0}, {0, 2}, {0, -2}}) EXPECT_EQ(alpha(dx, dy), 255);
    EXPECT_EQ(alpha(0, 0), 0) << "the outline leaves the letters' own place to them";
    // A diagonal copy lands between pixels (1.41 away on each axis) and is shared out among its four neighbours.
    EXPECT_GT(alpha(1, 1), 0);
    EXPECT_LT(alpha(1, 1), 255);
    EXPECT_EQ(alpha(1, 1), alpha(-1, -1));
    EXPECT_EQ(alpha(3, 0), 0);
    EXPECT_EQ(outline.pixel(pad + 2, pad)[0], 255) << "white, to be tinted when drawn";
}

TEST(TextOutlineTest, CopiesOverTheSamePixelCoverItAsBlendingThemWould) {
    // Texels at 0 and 4, each half covered: their copies 2 away meet at 2, where each leaves half of what lies
    // beneath, together a quarter.
    const auto text = [](uint8_t right) {
        RgbaImage image(5, 1);
        for (int x = 0; x < 5; ++x) {
            uint8_t* p = image.pixel(x, 0);
            p[0] = p[1] = p[2] = 255;
            p[3] = x == 0 ? 128 : x == 4 ? right : 0;
        }
        return image;
    };
    const int pad = TextOutline::padding(2.0f);
    EXPECT_NEAR(TextOutline::around(text(0), 2.0f).pixel(pad + 2, pad)[3], 128, 1) << "one copy";
    EXPECT_NEAR(TextOutline::around(text(128), 2.0f).pixel(pad + 2, pad)[3], 191, 1) << "two copies";
}

}  // namespace
