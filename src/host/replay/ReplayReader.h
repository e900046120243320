#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string_view>

#include "host/replay/Replay.h"

namespace host {

// Reads replay files (see ReplayFormat). The whole file is checked before any of it is used: its size, the magic
// line (a foreign file is told apart from a damaged one), every checksum and frame count, the end line, then the
// meaning of every line. The file is read twice, a line at a time, and never held whole: memory grows with the
// frames and events it holds only, never with a number written in it.
class ReplayReader {
public:
    static constexpr std::uintmax_t maximumFileBytes = std::uintmax_t{128} << 20;

    // Reads the file at `path`. Throws ReplayError naming the file, and the line and byte where there is one, when
    // it cannot be read or is not a whole, undamaged replay of this format.
    static Replay read(const std::filesystem::path& path);
    // The same for the bytes of a file, called `fileName` in messages.
    static Replay parse(std::string_view bytes, std::string_view fileName);

private:
    static Replay parse(std::istream& in, std::string_view fileName);
};

}  // namespace host
