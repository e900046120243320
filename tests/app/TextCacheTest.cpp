/*
 * Counts how many texts the cache has the platform make, using the fake platform's record of each
 * text and its alignment. Asking again for a text already made must add nothing to that record.
 */
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "app/TextCache.h"

namespace {

using Lines = Platform::LineAlignment;

TEST(TextCacheTest, TextsOfSeveralLinesAreMadeWithTheirLineAlignment) {
    FakePlatform platform(0);  // no sound device
    TextCache texts(platform);
    texts.get("You won \n3", 40, 0.0f, Lines::Centre);
    texts.get("You won \n3", 40, 0.0f, Lines::Right);
    texts.get("You won \n3", 40, 0.0f, Lines::Centre);  // already made
    ASSERT_EQ(platform.renderedTexts.size(), 2u);
    EXPECT_EQ(platform.renderedTexts[0].second, Lines::Centre);
    EXPECT_EQ(platform.renderedTexts[1].second, Lines::Right);
}

TEST(TextCacheTest, OneLineIsMadeOnceWhateverTheAlignment) {
    FakePlatform platform(0);  // no sound device
    TextCache texts(platform);
    // Alignment only places lines relative to each other, so for a single line all three requests
    // share one text.
    for (const Lines lines : {Lines::Left, Lines::Centre, Lines::Right}) texts.get("VICTORY!", 40, 0.0f, lines);
    ASSERT_EQ(platform.renderedTexts.size(), 1u);
    EXPECT_EQ(platform.renderedTexts[0].second, Lines::Left);
}

}  // namespace
