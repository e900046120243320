#pragma once
#include <string_view>
#include <vector>

// Renders the game's music loops from note patterns written here: a chord per bar, a bass line, an arpeggio or lead
// over the chord, and a drum kit, all on sixteenth-note steps. A loop's last notes ring on into its start, so it
// repeats without a seam.
class MusicSynth {
public:
    // Mono samples in -1..1 at `sampleRate`, a whole number of bars long; empty for a name without a loop.
    static std::vector<float> render(std::string_view musicName, int sampleRate);
};
