#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/PeakLimiter.h"

// Mixes one-shot plays of named clips and a looping music track into 16-bit mono samples.
//
// Effects: overlapping plays add up, each at its own volume and pitch. A clip plays at most `voicesPerClip` times
// at once and all effects at most `effectVoices` times; a new play beyond either count takes over the oldest one,
// which fades out in a few milliseconds. Plays of one clip asked for before the same mix start as one, at the
// loudest of their volumes.
// Music: one loop at a time, repeating; a new one cross-fades from the one before.
// Each of the two has its own volume, and the sum goes through a peak limiter that keeps it at or below
// `ceiling` (-1.5 dBFS), so a burst of sounds never clips.
//
// The game's own rather than SDL_mixer's channels: it renders into any buffer without a sound device (tests, the
// disk driver), a sound starts on the first sample of the frame that asked for it, and the limiter works on the
// float sum, where SDL_mixer adds its channels into 16 bits with saturation and runs on its own audio thread.
class AudioMixer {
public:
    using Samples = std::vector<float>;  // mono, nominally -1..1
    enum class Bus { Effects, Music };

    static constexpr std::size_t voicesPerClip = 4;
    static constexpr std::size_t effectVoices = 24;
    static constexpr float ceiling = 0.84f;
    static constexpr float limiterReleaseSeconds = 0.15f;
    static constexpr float crossFadeSeconds = 0.8f;
    static constexpr float stealFadeSeconds = 0.005f;
    static constexpr float volumeGlideSeconds = 0.02f;

    explicit AudioMixer(int sampleRate);

    void addClip(std::string name, Samples samples);
    bool hasClip(std::string_view name) const { return clips_.contains(name); }
    // Starts a play of the clip from its beginning; a name without a clip is ignored. Volumes below 0 count as 0;
    // a pitch of 2 plays it an octave higher and twice as fast.
    void play(std::string_view name, float volume, float pitch = 1.0f);
    // Loops the clip as music from its beginning, unless it is the music already playing; an empty name or one
    // without a clip fades the music out.
    void playMusic(std::string_view name);
    // The volume of effects or music, 0..1; changes after the first mix glide over a few milliseconds.
    void setVolume(Bus bus, float volume);
    // Fills `out` with the next samples (silence when nothing plays); finished plays end.
    void mix(std::span<int16_t> out);

    std::size_t playsInProgress() const { return plays_.size(); }
    std::string_view musicPlaying() const { return musicName_; }

private:
    struct Play {
        std::string_view name;  // the key in clips_
        std::shared_ptr<const Samples> clip;
        double position = 0.0;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool takenOver = false;  // fading out to make room for a newer play
        int fadeLeft = 0;        // samples left of that fade

        bool finished() const { return position >= static_cast<double>(clip->size()) || (takenOver && fadeLeft <= 0); }
    };
    struct Music {
        std::shared_ptr<const Samples> clip;
        std::size_t position = 0;
        float gain = 0.0f;
        float target = 1.0f;
    };

    // Makes room for one more play of `name` under the voice limits.
    void makeRoomFor(std::string_view name);
    void fadeOldest(std::string_view name);
    std::size_t soundingPlays(std::string_view name) const;
    void mixEffects(std::size_t count);
    void mixMusic(std::size_t count);
    float glideVolume(Bus bus);

    int sampleRate_;
    std::map<std::string, std::shared_ptr<const Samples>, std::less<>> clips_;
    std::vector<Play> plays_;
    std::vector<Music> music_;
    std::string musicName_;
    std::array<float, 2> volume_{1.0f, 1.0f};  // by Bus, as heard now
    std::array<float, 2> volumeTarget_{1.0f, 1.0f};
    bool hasMixed_ = false;
    PeakLimiter limiter_;
    std::vector<float> effects_;  // reused mixing buffers
    std::vector<float> musicSum_;
};
