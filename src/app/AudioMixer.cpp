#include "app/AudioMixer.h"

#include <algorithm>
#include <cmath>

void AudioMixer::addClip(std::string name, Samples samples) {
    clips_[std::move(name)] = std::make_shared<const Samples>(std::move(samples));
}

void AudioMixer::play(std::string_view name, float volume) {
    const auto found = clips_.find(name);
    if (found == clips_.end()) return;
    plays_.push_back({found->second, 0, std::max(volume, 0.0f)});
}

void AudioMixer::mix(std::span<int16_t> out) {
    sum_.assign(out.size(), 0.0f);
    for (Play& play : plays_) {
        const Samples& samples = *play.clip;
        const std::size_t count = std::min(out.size(), samples.size() - play.position);
        for (std::size_t i = 0; i < count; ++i) sum_[i] += samples[play.position + i] * play.volume;
        play.position += count;
    }
    std::erase_if(plays_, [](const Play& p) { return p.position >= p.clip->size(); });
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(sum_[i], -1.0f, 1.0f) * 32767.0f));
}
