/*
 * Renders plays and music into a block of 16-bit samples on each call of mix. play and playMusic
 * only queue entries; mix advances them, drops the finished ones, scales both sums by their
 * gliding volumes and passes the total through the limiter. The members are shared without a lock,
 * so calls must not overlap across threads.
 */
#include "app/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace {

// A pitch of 0 or less would keep the position from moving forward, and the play would not reach
// the end of its clip.
constexpr float minimumPitch = 0.01f;

// At least 1, because callers divide by the result. For example, 0.005 s at 48000 samples per
// second gives 240.
int samplesIn(float seconds, int sampleRate) {
    return std::max(1, static_cast<int>(seconds * static_cast<float>(sampleRate)));
}

// The clip's sample at a fractional position, between its two neighbours.
float sampleAt(const AudioMixer::Samples& clip, double position) {
    const auto index = static_cast<std::size_t>(position);
    const auto share = static_cast<float>(position - static_cast<double>(index));
    // After the last sample the neighbour is silence. The index itself is in range because
    // mixEffects stops once finished() holds.
    const float next = index + 1 < clip.size() ? clip[index + 1] : 0.0f;
    return clip[index] + (next - clip[index]) * share;
}

}  // namespace

AudioMixer::AudioMixer(int sampleRate)
    : sampleRate_(sampleRate), limiter_(ceiling, limiterReleaseSeconds, sampleRate) {}

void AudioMixer::addClip(std::string name, Samples samples) {
    // Replacing a clip leaves running plays intact, since they share ownership of the old samples.
    clips_[std::move(name)] = std::make_shared<const Samples>(std::move(samples));
}

void AudioMixer::play(std::string_view name, float volume, float pitch) {
    const auto found = clips_.find(name);
    if (found == clips_.end() || found->second->empty()) return;
    volume = std::max(volume, 0.0f);
    // Position 0 marks a play that has not been mixed yet. The merged play keeps the pitch of the
    // first request.
    for (Play& waiting : plays_)
        if (waiting.name == name && waiting.position == 0.0 && !waiting.takenOver) {
            waiting.volume = std::max(waiting.volume, volume);
            return;
        }
    makeRoomFor(name);
    // The stored name views the map's key, not the argument, whose text may be gone before the
    // play ends.
    plays_.push_back({found->first, found->second, 0.0, volume, std::max(pitch, minimumPitch)});
}

void AudioMixer::makeRoomFor(std::string_view name) {
    // The limit per clip goes first, because a play faded here also lowers the total tested next.
    // Fading plays are not counted, so plays_ can hold more than effectVoices entries for a
    // moment.
    if (soundingPlays(name) >= voicesPerClip) fadeOldest(name);
    if (soundingPlays({}) >= effectVoices) fadeOldest({});
}

// The sounding play of `name` (of any clip when empty) that has played longest starts its fade-out.
void AudioMixer::fadeOldest(std::string_view name) {
    Play* oldest = nullptr;
    for (Play& play : plays_)
        if (!play.takenOver && (name.empty() || play.name == name) && (!oldest || play.position > oldest->position))
            oldest = &play;
    if (!oldest) return;
    oldest->takenOver = true;
    oldest->fadeLeft = samplesIn(stealFadeSeconds, sampleRate_);
}

std::size_t AudioMixer::soundingPlays(std::string_view name) const {
    return static_cast<std::size_t>(std::count_if(plays_.begin(), plays_.end(), [&](const Play& play) {
        return !play.takenOver && (name.empty() || play.name == name);
    }));
}

void AudioMixer::playMusic(std::string_view name) {
    if (name == musicName_) return;
    musicName_ = std::string(name);
    // Faded tracks stay in the list until mixMusic has brought their gain to 0, so several can
    // overlap after quick changes.
    for (Music& fading : music_) fading.target = 0.0f;
    const auto found = clips_.find(name);
    if (found == clips_.end() || found->second->empty()) return;
    music_.push_back({found->second, 0, 0.0f, 1.0f});
}

void AudioMixer::setVolume(Bus bus, float volume) {
    const auto index = static_cast<std::size_t>(bus);
    volumeTarget_[index] = std::clamp(volume, 0.0f, 1.0f);
    // Before the first mix nothing has been heard, so the volume can jump without a click.
    if (!hasMixed_) volume_[index] = volumeTarget_[index];
}

void AudioMixer::mix(std::span<int16_t> out) {
    hasMixed_ = true;
    mixEffects(out.size());
    mixMusic(out.size());
    // effects_ becomes the sum of both buses here. glideVolume moves one step per call, so it must
    // be called once per sample for each bus.
    for (std::size_t i = 0; i < out.size(); ++i)
        effects_[i] = effects_[i] * glideVolume(Bus::Effects) + musicSum_[i] * glideVolume(Bus::Music);
    limiter_.process(effects_);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(effects_[i], -1.0f, 1.0f) * 32767.0f));
}

void AudioMixer::mixEffects(std::size_t count) {
    effects_.assign(count, 0.0f);
    const auto fadeLength = static_cast<float>(samplesIn(stealFadeSeconds, sampleRate_));
    for (Play& play : plays_)
        for (std::size_t i = 0; i < count && !play.finished(); ++i) {
            // With a fade of 240 samples the factor runs from 240/240 down to 1/240, after which
            // finished() ends the play.
            const float fade = play.takenOver ? static_cast<float>(play.fadeLeft--) / fadeLength : 1.0f;
            effects_[i] += sampleAt(*play.clip, play.position) * play.volume * fade;
            play.position += play.pitch;
        }
    std::erase_if(plays_, [](const Play& p) { return p.finished(); });
}

void AudioMixer::mixMusic(std::size_t count) {
    musicSum_.assign(count, 0.0f);
    const float step = 1.0f / static_cast<float>(samplesIn(crossFadeSeconds, sampleRate_));
    for (Music& music : music_) {
        const Samples& loop = *music.clip;
        for (std::size_t i = 0; i < count; ++i) {
            music.gain = music.gain < music.target ? std::min(music.gain + step, music.target)
                                                   : std::max(music.gain - step, music.target);
            musicSum_[i] += loop[music.position] * music.gain;
            // playMusic refuses empty clips, so the divisor is not 0.
            music.position = (music.position + 1) % loop.size();
        }
    }
    // The exact comparison works because max stops the gain right at the target.
    std::erase_if(music_, [](const Music& m) { return m.target == 0.0f && m.gain == 0.0f; });
}

// A full change from 0 to 1 at 48000 samples per second takes 960 calls, a change of half that
// size 480.
float AudioMixer::glideVolume(Bus bus) {
    const auto index = static_cast<std::size_t>(bus);
    const float step = 1.0f / static_cast<float>(samplesIn(volumeGlideSeconds, sampleRate_));
    float& now = volume_[index];
    const float target = volumeTarget_[index];
    now = now < target ? std::min(now + step, target) : std::max(now - step, target);
    return now;
}
