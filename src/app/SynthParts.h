#pragma once
#include <vector>

// The building blocks the game's sounds and music are made of: tones and noise bursts added into a mono buffer of
// samples at a given rate. Everything is computed, so the build needs no sound files.
namespace synth_parts {

using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw };

// A tone that starts at `start` seconds and glides from `startHz` to `endHz` (on a log scale) over its length,
// rising in `attack` seconds and then fading by e^(-decay * t); the last milliseconds fade out, so it never clicks.
struct Tone {
    float start = 0.0f;
    float seconds = 0.1f;
    float startHz = 440.0f;
    float endHz = 440.0f;
    float amplitude = 0.3f;
    Wave wave = Wave::Sine;
    float attack = 0.002f;
    float decay = 0.0f;
    float tremoloHz = 0.0f;  // depth one half when set
};

// White noise through a one-pole low-pass filter whose corner glides from `startHz` to `endHz`; with `highPass`
// the filtered part is taken away instead, leaving a hiss or crack.
struct Noise {
    float start = 0.0f;
    float seconds = 0.1f;
    float startHz = 2000.0f;
    float endHz = 2000.0f;
    float amplitude = 0.3f;
    float attack = 0.001f;
    float decay = 0.0f;
    bool highPass = false;
};

// The frequency of a MIDI note number (69 is A4 at 440 Hz).
float noteHz(float midiNote);

// Adds the sound into `out`, which grows to hold it unless `wrap` is set, where the part past the end goes on at
// the beginning (music loops).
void add(Samples& out, int sampleRate, const Tone& tone, bool wrap = false);
void add(Samples& out, int sampleRate, const Noise& noise, bool wrap = false);

// Scales the samples so that the loudest one has magnitude `peak`; silence stays silent.
void normalise(Samples& samples, float peak);

}  // namespace synth_parts
