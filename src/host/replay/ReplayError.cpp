/*
 * Builds the message of a replay error; the longer constructor puts the line and byte offset
 * before the text and delegates to the shorter.
 */
#include "host/replay/ReplayError.h"

namespace host {

ReplayError::ReplayError(std::string_view file, std::string_view what)
    : std::runtime_error("replay '" + std::string(file) + "': " + std::string(what)) {}

ReplayError::ReplayError(std::string_view file, int line, std::size_t offset, std::string_view what)
    : ReplayError(file,
                  "line " + std::to_string(line) + " (byte " + std::to_string(offset) + "): " + std::string(what)) {}

}  // namespace host
