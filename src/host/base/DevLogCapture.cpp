/*
 * Swaps a log's sink for one that stores copies of the lines.
 */
#include "host/base/DevLogCapture.h"

#include <algorithm>
#include <utility>

namespace host {

DevLogCapture::DevLogCapture(DevLog& log) : log_(log), previous_(log.sink()) {
    log_.setSink([this](std::string_view line) { lines_.emplace_back(line); });
}

// Nested captures must end in reverse order, or an outdated sink is put back.
DevLogCapture::~DevLogCapture() { log_.setSink(std::move(previous_)); }

bool DevLogCapture::contains(std::string_view text) const {
    return std::ranges::any_of(lines_,
                               [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace host
