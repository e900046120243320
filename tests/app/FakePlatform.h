#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/Platform.h"

// A platform without a window: it keeps the sound queued to it and plays none of it until told to, and hands out
// the events a test puts in `events`.
class FakePlatform final : public Platform {
public:
    explicit FakePlatform(int sampleRate) : sampleRate_(sampleRate) {}

    // The device plays (moves from the front of the queue to `played`) this many samples.
    void play(std::size_t samples) {
        const auto end = queued.begin() + static_cast<std::ptrdiff_t>(std::min(samples, queued.size()));
        played.insert(played.end(), queued.begin(), end);
        queued.erase(queued.begin(), end);
    }

    Size windowSize() const override { return {540, 960}; }
    Size drawableSize() const override { return {540, 960}; }
    std::vector<PlatformEvent> pollEvents() override { return std::exchange(events, {}); }
    void swapBuffers() override {}
    void setSwapInterval(int) override {}
    double seconds() const override { return 0.0; }
    void waitUntil(double) override {}
    int audioSampleRate() const override { return sampleRate_; }
    std::size_t queuedAudioSamples() const override { return queued.size(); }
    void queueAudio(std::span<const int16_t> samples) override {
        queued.insert(queued.end(), samples.begin(), samples.end());
    }
    RgbaImage renderText(std::string_view text, int, LineAlignment lines) override {
        renderedTexts.emplace_back(text, lines);
        return {};
    }

    // An event of the window itself (hidden, shown, quit), as pollEvents hands it out.
    static PlatformEvent windowEvent(PlatformEvent::Type type) {
        PlatformEvent event;
        event.type = type;
        return event;
    }

    std::vector<int16_t> queued;
    std::vector<int16_t> played;
    std::vector<PlatformEvent> events;
    std::vector<std::pair<std::string, LineAlignment>> renderedTexts;  // what renderText was asked for, in order

private:
    int sampleRate_;
};
