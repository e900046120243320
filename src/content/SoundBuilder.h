#pragma once
#include <string_view>

namespace host {
class GameObject;
class Scene;
}  // namespace host

// The scenes' sounds beyond the sound player: a clip for every moment of play (FeedbackSounds) and the music loops
// (MusicTrack), by the names of sound_names.
class SoundBuilder {
public:
    // Adds both to `speaker`, which holds the audio source they play on.
    static void addFeedbackAndMusic(host::GameObject& speaker, std::string_view menuMusic, std::string_view matchMusic);
    // The gun arena's "Sound Player": an audio source with both, the arena's loop as its only music.
    static void buildArenaSpeaker(host::Scene& scene);
};
