/*
 * Builds a music loop by adding notes into one sample buffer and levelling the result. render
 * looks the loop up by name, sizes the buffer from its tempo and bar count, then goes through the
 * bars: addBar turns the bar's chord and the patterns into bass, lead and pads, and addDrums adds
 * the kit, which needs no chord. Both walk their patterns with forEachHit. The same patterns serve
 * each bar, so the harmony changes only through the chords.
 */
#include "app/MusicSynth.h"

#include <algorithm>
#include <array>

#include "app/SynthParts.h"
#include "content/SoundNames.h"

using namespace synth_parts;

namespace {

constexpr int stepsPerBar = 16;
constexpr float loopPeak = 0.4f;

// One chord: its root as a MIDI note and whether it is minor.
struct Chord {
    // 60 is middle C, so 48 is the C an octave below; the melodic parts shift it by octaves in
    // addBar.
    int root;
    bool minor;
};

// A loop. Patterns hold one character per sixteenth step and repeat every bar; '.' is a rest.
// bass: 'r' root, 'o' the octave above, 'f' the fifth. lead: '1' to '6' pick a tone of the chord going up
// (root, third, fifth, octave, its third, its fifth). drums: 'x' a hit.
struct Loop {
    std::string_view name;
    float beatsPerMinute;
    // The size of this array sets the length of the loop, since render takes the bar count from
    // it.
    std::array<Chord, 8> bars;
    // The patterns are views that do not own their text, so they must point at characters that
    // outlive the table, as string literals do.
    std::string_view bass;
    std::string_view lead;
    std::string_view kick;
    std::string_view snare;
    std::string_view hat;
    Wave bassWave;
    Wave leadWave;
    float leadDecay;  // per second: short plucks or held notes
    bool pads;        // a soft held chord under each bar
};

// The entry count is deduced, so a new loop needs only another entry here to be found by loopFor.
constexpr auto loops = std::to_array<Loop>({
    {sound_names::menuMusic,
     92.0f,
     {{{48, false}, {45, true}, {41, false}, {43, false}, {48, false}, {45, true}, {41, false}, {43, false}}},
     "r.......f.......",
     "1.3.5.4.3.5.4.3.",
     "................",
     "................",
     "..x...x...x...x.",
     Wave::Triangle,
     Wave::Sine,
     5.0f,
     true},
    {sound_names::matchMusic,
     126.0f,
     {{{45, true}, {41, false}, {48, false}, {43, false}, {45, true}, {41, false}, {48, false}, {43, false}}},
     "r.r.o.r.r.r.o.f.",
     "5..4..3.2..3..4.",
     "x...x...x...x...",
     "....x.......x...",
     "..x...x...x...xx",
     Wave::Square,
     Wave::Triangle,
     7.0f,
     false},
    {sound_names::arenaMusic,
     138.0f,
     {{{38, true}, {38, true}, {46, false}, {48, false}, {38, true}, {38, true}, {46, false}, {45, false}}},
     "r..r..o.r..r.fo.",
     "4.4.3.4.5.4.3.1.",
     "x.....x.x.......",
     "....x.......x..x",
     "x.x.x.x.x.x.x.x.",
     Wave::Saw,
     Wave::Square,
     12.0f,
     false},
});

// Offsets are in semitones. `index` must be 0 to 5, as the array access is unchecked. For a minor
// chord on 45, index 4 gives 45 + 12 + 3 = 60.
int chordTone(const Chord& chord, int index) {
    const int third = chord.minor ? 3 : 4;
    constexpr int octave = 12;
    const std::array<int, 6> offsets{0, third, 7, octave, octave + third, octave + 7};
    return chord.root + offsets[static_cast<std::size_t>(index)];
}

// Runs `hit(step, character)` for every step of a pattern that is not a rest.
template <class F>
void forEachHit(std::string_view pattern, F&& hit) {
    // A pattern shorter than a bar rests for the remainder, and characters past the sixteenth step
    // are ignored.
    for (int step = 0; step < stepsPerBar && step < static_cast<int>(pattern.size()); ++step)
        if (pattern[static_cast<std::size_t>(step)] != '.') hit(step, pattern[static_cast<std::size_t>(step)]);
}

// Equal start and end frequencies hold the pitch steady, unlike the kick, which falls from 150 to
// 42.
Tone pitched(float start, float seconds, int midiNote, float amplitude, Wave wave, float decay) {
    const float hz = noteHz(static_cast<float>(midiNote));
    return Tone{.start = start,
                .seconds = seconds,
                .startHz = hz,
                .endHz = hz,
                .amplitude = amplitude,
                .wave = wave,
                .attack = 0.005f,
                .decay = decay};
}

// Any symbol other than 'o' and 'f' plays the root, so 'r' needs no case of its own.
int bassNote(const Chord& chord, char symbol) {
    if (symbol == 'o') return chord.root + 12;
    if (symbol == 'f') return chord.root + 7;
    return chord.root;
}

void addBar(Samples& out, int rate, const Loop& loop, const Chord& chord, float barStart, float step) {
    forEachHit(loop.bass, [&](int at, char symbol) {
        // Bass sounds an octave below the chord: 'f' on root 48 gives 48 + 7 - 12 = 43.
        const int note = bassNote(chord, symbol) - 12;
        add(out, rate, pitched(barStart + at * step, step * 1.8f, note, 0.3f, loop.bassWave, 3.0f), true);
    });
    // Each lead note lasts three steps, so close notes overlap. Subtracting '1' turns the symbols
    // '1' to '6' into indices 0 to 5; other symbols must not appear in a lead pattern.
    forEachHit(loop.lead, [&](int at, char symbol) {
        add(out, rate,
            pitched(barStart + at * step, step * 3.0f, chordTone(chord, symbol - '1') + 12, 0.16f, loop.leadWave,
                    loop.leadDecay),
            true);
    });
    if (loop.pads)
        for (int tone = 0; tone < 3; ++tone) {
            // The first three chord tones, root, third and fifth, are held for the whole bar at
            // the chord's own octave.
            Tone pad = pitched(barStart, step * stepsPerBar, chordTone(chord, tone), 0.07f, Wave::Triangle, 0.3f);
            // Overrides the quick attack set by pitched, so that the pad swells in.
            pad.attack = 0.3f;
            add(out, rate, pad, true);
        }
}

// The kick is a falling tone, while snare and hat are noise bursts; the hat is the shorter and is
// high-passed.
void addDrums(Samples& out, int rate, const Loop& loop, float barStart, float step) {
    forEachHit(loop.kick, [&](int at, char) {
        add(out, rate,
            Tone{.start = barStart + at * step,
                 .seconds = 0.16f,
                 .startHz = 150.0f,
                 .endHz = 42.0f,
                 .amplitude = 0.45f,
                 .decay = 14.0f},
            true);
    });
    forEachHit(loop.snare, [&](int at, char) {
        add(out, rate,
            Noise{.start = barStart + at * step,
                  .seconds = 0.14f,
                  .startHz = 3500.0f,
                  .endHz = 1500.0f,
                  .amplitude = 0.35f,
                  .decay = 22.0f},
            true);
    });
    forEachHit(loop.hat, [&](int at, char) {
        add(out, rate,
            Noise{.start = barStart + at * step,
                  .seconds = 0.04f,
                  .startHz = 7000.0f,
                  .amplitude = 0.12f,
                  .decay = 70.0f,
                  .highPass = true},
            true);
    });
}

const Loop* loopFor(std::string_view name) {
    const auto found = std::find_if(loops.begin(), loops.end(), [&](const Loop& l) { return l.name == name; });
    return found == loops.end() ? nullptr : &*found;
}

}  // namespace

std::vector<float> MusicSynth::render(std::string_view musicName, int sampleRate) {
    const Loop* loop = loopFor(musicName);
    if (!loop || sampleRate <= 0) return {};
    // A sixteenth is a quarter of a beat: at 126 beats per minute a step lasts about 0.119 s and a
    // bar about 1.905 s.
    const float step = 60.0f / loop->beatsPerMinute / 4.0f;
    const float bar = step * stepsPerBar;
    // The cast drops the fraction of a sample: eight bars at 126 beats per minute and 48000 Hz
    // give 731428 samples.
    Samples out(static_cast<std::size_t>(bar * static_cast<float>(loop->bars.size()) * static_cast<float>(sampleRate)));
    for (std::size_t i = 0; i < loop->bars.size(); ++i) {
        const float barStart = static_cast<float>(i) * bar;
        addBar(out, sampleRate, *loop, loop->bars[i], barStart, step);
        addDrums(out, sampleRate, *loop, barStart, step);
    }
    // Levelling waits until the last bar is in, because overlapping notes add up and the loudest
    // point is not known earlier.
    normalise(out, loopPeak);
    return out;
}
