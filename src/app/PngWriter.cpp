/*
 * Turns an RGBA picture into PNG bytes in memory and puts them in a file. The pixels pass through
 * three layers: rows with a filter byte in front, a zlib stream around them, then a chunk with its
 * length and checksum. Adler-32 covers the rows before they are split into blocks, CRC-32 covers a
 * chunk as it is written. The whole picture is encoded before the file is opened.
 */
#include "app/PngWriter.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>

namespace {

// A stored block gives its length in 16 bits, so longer data has to be split.
constexpr std::size_t maxStoredBlock = 65535;

// The inversion before and after the loop lets an earlier result be passed back in as `crc` to go
// on over further bytes.
uint32_t crc32(const uint8_t* data, std::size_t size, uint32_t crc = 0) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

// Taking the remainder at each byte keeps both sums below 65521, so each fits its 16 bits. The
// single byte 5 gives a = 6 and b = 6, so 0x00060006; empty data gives 1.
uint32_t adler32(const std::vector<uint8_t>& data) {
    uint32_t a = 1, b = 0;
    for (uint8_t byte : data) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

void appendBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void appendChunk(std::vector<uint8_t>& out, std::string_view type, const std::vector<uint8_t>& data) {
    appendBigEndian(out, static_cast<uint32_t>(data.size()));
    // Taken after the length field: the checksum covers type and data but not the length.
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    appendBigEndian(out, crc32(out.data() + typeStart, out.size() - typeStart));
}

// Each row starts with filter type 0 (none).
std::vector<uint8_t> filteredRows(const RgbaImage& image) {
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    std::vector<uint8_t> rows;
    // One byte more per row for the filter type: a picture 2 wide and 3 high takes (8 + 1) * 3 =
    // 27 bytes.
    rows.reserve((rowBytes + 1) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        rows.push_back(0);
        const uint8_t* row = image.pixel(0, y);
        rows.insert(rows.end(), row, row + rowBytes);
    }
    return rows;
}

// A zlib stream of stored deflate blocks.
std::vector<uint8_t> storedZlib(const std::vector<uint8_t>& data) {
    // The second byte makes the header, read as a big-endian number, a multiple of 31, as zlib
    // demands: 0x7801 = 31 * 991.
    std::vector<uint8_t> out = {0x78, 0x01};
    std::size_t offset = 0;
    // The body runs at least once, so empty data still gets the final block that ends a deflate
    // stream. 70000 bytes become blocks of 65535 and 4465.
    do {
        const std::size_t length = std::min(maxStoredBlock, data.size() - offset);
        const bool last = offset + length == data.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<uint8_t>(length));
        out.push_back(static_cast<uint8_t>(length >> 8));
        // The length goes low byte first, then its complement as a check: length 5 is written 05
        // 00 FA FF.
        out.push_back(static_cast<uint8_t>(~length));
        out.push_back(static_cast<uint8_t>(~length >> 8));
        out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(offset),
                   data.begin() + static_cast<std::ptrdiff_t>(offset + length));
        offset += length;
    } while (offset < data.size());
    appendBigEndian(out, adler32(data));
    return out;
}

}  // namespace

std::vector<uint8_t> PngWriter::encode(const RgbaImage& image) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    appendBigEndian(header, static_cast<uint32_t>(image.width));
    appendBigEndian(header, static_cast<uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits per channel, RGBA, deflate, no filter choice, no interlace
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", storedZlib(filteredRows(image)));
    appendChunk(png, "IEND", {});
    return png;
}

bool PngWriter::write(const std::filesystem::path& path, const RgbaImage& image) {
    const std::vector<uint8_t> png = encode(image);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(file);
}
