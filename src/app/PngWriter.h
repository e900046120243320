#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "app/RgbaImage.h"

// Writes RGBA pictures as PNG files without a compression library: the image data goes into "stored" (uncompressed)
// deflate blocks, which every PNG reader accepts. Files are large but exact, which suits screenshots for tests.
class PngWriter {
public:
    static std::vector<uint8_t> encode(const RgbaImage& image);
    // False when the file cannot be written.
    static bool write(const std::filesystem::path& path, const RgbaImage& image);
};
