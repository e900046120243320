#include "host/base/DevLogCapture.h"

#include <algorithm>
#include <utility>

namespace host {

DevLogCapture::DevLogCapture() : previous_(DevLog::sink()) {
    DevLog::setSink([this](std::string_view line) { lines_.emplace_back(line); });
}

DevLogCapture::~DevLogCapture() {
    DevLog::setSink(std::move(previous_));
}

bool DevLogCapture::contains(std::string_view text) const {
    return std::ranges::any_of(lines_,
                               [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace host
