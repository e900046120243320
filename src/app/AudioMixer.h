#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Mixes one-shot plays of named clips into 16-bit mono samples. Overlapping plays add up, each at its own volume,
// and the sum is clamped to the sample range, so a burst of sounds distorts a little instead of wrapping around.
class AudioMixer {
public:
    using Samples = std::vector<float>;  // mono, nominally -1..1

    void addClip(std::string name, Samples samples);
    bool hasClip(std::string_view name) const { return clips_.contains(name); }
    // Starts a play of the clip from its beginning; a name without a clip is ignored. Volumes below 0 count as 0.
    void play(std::string_view name, float volume);
    // Fills `out` with the next samples of every play in progress (silence when none); finished plays end.
    void mix(std::span<int16_t> out);
    std::size_t playsInProgress() const { return plays_.size(); }

private:
    struct Play {
        std::shared_ptr<const Samples> clip;
        std::size_t position;
        float volume;
    };

    std::map<std::string, std::shared_ptr<const Samples>, std::less<>> clips_;
    std::vector<Play> plays_;
    std::vector<float> sum_;  // reused mixing buffer
};
