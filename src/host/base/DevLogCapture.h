#pragma once
#include "host/base/DevLog.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {

// Collects every line written to `log` while it lives (for tests), then puts the log's previous sink back.
class DevLogCapture {
public:
    explicit DevLogCapture(DevLog& log);
    ~DevLogCapture();
    DevLogCapture(const DevLogCapture&) = delete;
    DevLogCapture& operator=(const DevLogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // True if any captured line contains `text`.
    bool contains(std::string_view text) const;

private:
    DevLog& log_;                     // the log captured
    DevLog::Sink previous_;           // the sink to restore on destruction
    std::vector<std::string> lines_;  // captured lines, oldest first
};

}  // namespace host
