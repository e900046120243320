#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace host {

// A replay file that cannot be played: unreadable, foreign, damaged, cut short, or not fitting the program or the
// level data. The message names the file and, where there is one, the line and its byte offset.
class ReplayError : public std::runtime_error {
public:
    // "replay '<file>': <what>"
    ReplayError(std::string_view file, std::string_view what);
    // "replay '<file>': line <line> (byte <offset>): <what>"; lines count from 1, bytes from 0.
    ReplayError(std::string_view file, int line, std::size_t offset, std::string_view what);
};

}  // namespace host
