/*
 * Turns a PNG's bytes into an RgbaImage without an image library. The decoder walks the chunks,
 * checks each one and joins the IDAT data; the joined stream is unpacked into rows, and each row
 * loses its leading filter byte as it is copied into the image. A failure at any step comes back
 * as nullopt, with no hint as to which step it was.
 */
#pragma once
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/RgbaImage.h"

// Reads back the PNG files the front end writes: 8-bit RGBA, unfiltered rows, zlib stream of stored blocks.
// Checks every chunk's CRC and the stream's Adler-32; any other kind of PNG or a damaged file gives nullopt.
namespace storedpng {

// The caller must have made sure that four bytes are there. Widening before the shift keeps a top
// byte of 0x80 or more out of a signed int's sign bit.
inline uint32_t bigEndian(const std::vector<uint8_t>& bytes, std::size_t at) {
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
           bytes[at + 3];
}

// The reflected CRC-32 that PNG uses, one bit at a time: it starts from all ones and is inverted
// at the end. Over the four letters IEND it gives 0xAE426082.
inline uint32_t crc32(const uint8_t* data, std::size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc & 1u) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

inline std::optional<std::vector<uint8_t>> inflateStored(const std::vector<uint8_t>& z) {
    // Two header bytes and a four-byte checksum are the least a stream can have. The header read
    // as one number must divide by 31: 0x7801 is 30721, or 31 * 991.
    if (z.size() < 6 || z[0] != 0x78 || ((z[0] << 8) | z[1]) % 31 != 0) return std::nullopt;
    std::vector<uint8_t> out;
    std::size_t at = 2;
    for (bool last = false; !last;) {
        // A stored block opens with five bytes: flags, then length and its complement, low byte
        // first. Bit 0 of the flags marks the last block, bits 1 and 2 give the type.
        if (at + 5 > z.size() || (z[at] & 0x06) != 0) return std::nullopt;  // only stored blocks
        last = (z[at] & 1) != 0;
        const std::size_t length = z[at + 1] | (z[at + 2] << 8);
        const std::size_t complement = z[at + 3] | (z[at + 4] << 8);
        // A length of 5 is stored as 05 00 FA FF. Sixteen bits allow at most 65535 bytes a block,
        // so larger images need several.
        if ((length ^ 0xFFFF) != complement || at + 5 + length > z.size()) return std::nullopt;
        out.insert(out.end(), z.begin() + static_cast<std::ptrdiff_t>(at + 5),
                   z.begin() + static_cast<std::ptrdiff_t>(at + 5 + length));
        at += 5 + length;
    }
    uint32_t a = 1, b = 0;
    for (uint8_t byte : out) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    // Exactly the checksum must remain; testing that first also keeps bigEndian within the buffer.
    if (at + 4 != z.size() || bigEndian(z, at) != ((b << 16) | a)) return std::nullopt;
    return out;
}

inline std::optional<RgbaImage> decode(const std::vector<uint8_t>& png) {
    const std::vector<uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (png.size() < 8 || !std::equal(signature.begin(), signature.end(), png.begin())) return std::nullopt;
    int width = 0, height = 0;
    std::vector<uint8_t> idat;
    bool ended = false;
    for (std::size_t at = 8; !ended;) {
        // Length, type and CRC take 12 bytes around a chunk's data. A file that stops before IEND
        // fails here.
        if (at + 12 > png.size()) return std::nullopt;
        const std::size_t length = bigEndian(png, at);
        if (at + 12 + length > png.size()) return std::nullopt;
        const std::string type(png.begin() + static_cast<std::ptrdiff_t>(at + 4),
                               png.begin() + static_cast<std::ptrdiff_t>(at + 8));
        // The CRC covers the type and the data, but not the length field.
        if (crc32(&png[at + 4], length + 4) != bigEndian(png, at + 8 + length)) return std::nullopt;
        const std::size_t data = at + 8;
        if (type == "IHDR") {
            width = static_cast<int>(bigEndian(png, data));
            height = static_cast<int>(bigEndian(png, data + 4));
            // Bit depth 8, colour type 6 (RGBA) and no interlacing.
            if (png[data + 8] != 8 || png[data + 9] != 6 || png[data + 12] != 0) return std::nullopt;
        } else if (type == "IDAT") {
            // One zlib stream may be split over several IDAT chunks, so it is joined before
            // unpacking.
            idat.insert(idat.end(), png.begin() + static_cast<std::ptrdiff_t>(data),
                        png.begin() + static_cast<std::ptrdiff_t>(data + length));
        }
        ended = type == "IEND";
        at += 12 + length;
    }
    const auto rows = inflateStored(idat);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // Each row has a filter byte in front: 2 x 3 pixels need (8 + 1) * 3 = 27 bytes. Sizes still 0
    // for want of an IHDR are refused too.
    if (!rows || width <= 0 || height <= 0 || rows->size() != (rowBytes + 1) * static_cast<std::size_t>(height))
        return std::nullopt;
    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * (rowBytes + 1);
        if ((*rows)[row] != 0) return std::nullopt;  // only unfiltered rows
        std::copy_n(rows->begin() + static_cast<std::ptrdiff_t>(row + 1), rowBytes, image.pixel(0, y));
    }
    return image;
}

inline std::optional<RgbaImage> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return decode(std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {}));
}

}  // namespace storedpng
