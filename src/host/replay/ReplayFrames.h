#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

#include "host/replay/ReplayFrame.h"

namespace host {

// The frames of a recording, held compactly for recordings of millions of frames: each frame's time and where its
// events end in one list of every event, in order.
class ReplayFrames {
public:
    // Walks the frames, each given as a ReplayFrame of its own.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = ReplayFrame;
        using difference_type = std::ptrdiff_t;

        Iterator(const ReplayFrames& frames, std::size_t index) : frames_(&frames), index_(index) {}
        ReplayFrame operator*() const { return (*frames_)[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        const ReplayFrames* frames_;
        std::size_t index_;
    };

    void push_back(const ReplayFrame& frame);
    // Makes room for `frames` frames holding `events` events in all.
    void reserve(std::size_t frames, std::size_t events);

    std::size_t size() const { return seconds_.size(); }
    bool empty() const { return seconds_.empty(); }
    float seconds(std::size_t index) const { return seconds_[index]; }
    std::span<const ReplayEvent> events(std::size_t index) const;
    // A copy of frame `index`.
    ReplayFrame operator[](std::size_t index) const {
        const std::span<const ReplayEvent> shown = events(index);
        return {seconds(index), {shown.begin(), shown.end()}};
    }

    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, size()}; }

    bool operator==(const ReplayFrames&) const = default;

private:
    std::vector<float> seconds_;
    std::vector<uint32_t> eventsEnd_;  // for each frame, the index in events_ past its last event
    std::vector<ReplayEvent> events_;
};

}  // namespace host
