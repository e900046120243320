#pragma once
#include "host/base/DevLog.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {

// Collects every developer-log line written while it lives (for tests), then puts the previous sink back.
class DevLogCapture {
public:
    DevLogCapture();
    ~DevLogCapture();
    DevLogCapture(const DevLogCapture&) = delete;
    DevLogCapture& operator=(const DevLogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // True if any captured line contains `text`.
    bool contains(std::string_view text) const;

private:
    DevLog::Sink previous_;          // the sink to restore on destruction
    std::vector<std::string> lines_; // captured lines, oldest first
};

} // namespace host
