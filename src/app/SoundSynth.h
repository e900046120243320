#pragma once
#include <string_view>
#include <vector>

// Makes the game's sounds from a few recipes, so that the build needs no sound files. A clip name picks its recipe
// by the words it contains; names that match none get a short blip.
class SoundSynth {
public:
    enum class Recipe { Pop, Thump, Chime, Blip };

    static Recipe recipeFor(std::string_view clipName);
    // Mono samples in -1..1 at `sampleRate`.
    static std::vector<float> synthesize(Recipe recipe, int sampleRate);
};
