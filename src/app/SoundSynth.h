#pragma once
#include <string_view>
#include <vector>

// Makes the game's one-shot sounds, one recipe for each clip name of the content, so that the build needs no sound
// files. A name without a recipe gets a short blip, so that a new moment is heard before it has a sound of its own.
class SoundSynth {
public:
    // Mono samples in -1..1 at `sampleRate`, starting from silence.
    static std::vector<float> synthesize(std::string_view clipName, int sampleRate);
};
