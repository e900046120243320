#include "host/base/DevLog.h"

#include <utility>

namespace host {

namespace {

DevLog::Sink& currentSink() {
    static DevLog::Sink sink;
    return sink;
}

} // namespace

void DevLog::write(std::string_view line) {
    if (const Sink& sink = currentSink()) {
        sink(line);
    }
}

void DevLog::setSink(Sink sink) {
    currentSink() = std::move(sink);
}

DevLog::Sink DevLog::sink() {
    return currentSink();
}

} // namespace host
