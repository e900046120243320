/*
 * Stores all frames' events in one flat array, with each frame's end index beside its time,
 * instead of a vector per frame.
 */
#include "host/replay/ReplayFrames.h"

namespace host {

void ReplayFrames::push_back(const ReplayFrame& frame) {
    seconds_.push_back(frame.seconds);
    events_.insert(events_.end(), frame.events.begin(), frame.events.end());
    eventsEnd_.push_back(static_cast<uint32_t>(events_.size()));
}

void ReplayFrames::reserve(std::size_t frames, std::size_t events) {
    seconds_.reserve(frames);
    eventsEnd_.reserve(frames);
    events_.reserve(events);
}

// With ends 2, 2, 5, frame 1 is empty and frame 2 holds events 2 to 4. A later push_back may
// invalidate the span.
std::span<const ReplayEvent> ReplayFrames::events(std::size_t index) const {
    const std::size_t first = index == 0 ? 0 : eventsEnd_[index - 1];
    return std::span(events_).subspan(first, eventsEnd_[index] - first);
}

}  // namespace host
