#include <gtest/gtest.h>

#include "StoredPngReader.h"
#include "app/PngWriter.h"

namespace {

// A picture whose every byte depends on its place, so a swapped row, column or channel shows.
RgbaImage patterned(int width, int height) {
    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = image.pixel(x, y);
            p[0] = static_cast<uint8_t>(x * 7);
            p[1] = static_cast<uint8_t>(y * 13);
            p[2] = static_cast<uint8_t>(x ^ y);
            p[3] = static_cast<uint8_t>(255 - x);
        }
    return image;
}

TEST(PngWriterTest, EncodedPicturesDecodeToTheSamePixels) {
    // 1 x 1; one row under a block; 200 x 120 needs two stored blocks (96,120 bytes), the second one partial.
    for (const auto& [width, height] : {std::pair{1, 1}, {37, 3}, {200, 120}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const RgbaImage original = patterned(width, height);
        const auto decoded = storedpng::decode(PngWriter::encode(original));
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->width, width);
        EXPECT_EQ(decoded->height, height);
        EXPECT_EQ(decoded->pixels, original.pixels);
    }
}

TEST(PngWriterTest, AStreamOfExactlyOneFullBlockEndsInThatBlock) {
    // 3 rows of 5461 pixels are 3 x (1 filter byte + 21844) = 65535 bytes: one stored block, full to the byte.
    const RgbaImage original = patterned(5461, 3);
    const std::vector<uint8_t> png = PngWriter::encode(original);
    const auto decoded = storedpng::decode(png);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->pixels, original.pixels);
}

TEST(PngWriterTest, WritesTheFile) {
    const std::string path = testing::TempDir() + "png_writer_test.png";
    const RgbaImage original = patterned(16, 9);
    ASSERT_TRUE(PngWriter::write(path, original));
    const auto read = storedpng::readFile(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->pixels, original.pixels);
    EXPECT_FALSE(PngWriter::write(testing::TempDir() + "no/such/folder/x.png", original));
}

}  // namespace
