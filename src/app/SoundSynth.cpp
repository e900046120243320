/*
 * Builds game sounds from code: a clip name picks a recipe, its function layers tones and noise
 * into an empty buffer, and the result is scaled to the recipe's peak. Because of that last step,
 * the amplitudes inside a recipe set only the balance between its layers, while loudness against
 * other clips comes from the table. Times are in seconds and pitches in Hz or note numbers, one
 * number to a semitone. An unknown name gets a short blip.
 */
#include "app/SoundSynth.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "app/SynthParts.h"
#include "content/SoundNames.h"

using namespace synth_parts;

namespace {

// Each recipe adds its tones and noise into an empty buffer; the clip is then brought to its recipe's peak.
using Build = void (*)(Samples&, int);

// Ties a clip name to its builder and to the peak its finished samples are scaled to.
struct Recipe {
    std::string_view clip;
    float peak;
    Build build;
};

// A few notes of one wave, `gap` seconds apart, each `length` long.
void notes(Samples& s, int rate, std::initializer_list<float> midiNotes, float gap, float length, Wave wave,
           float decay, float start = 0.0f) {
    // Start of the current note. The first begins at `start`, which lets a caller append a second
    // run to an earlier one.
    float at = start;
    for (float note : midiNotes) {
        // Equal start and end frequencies hold the pitch steady.
        add(s, rate,
            Tone{.start = at,
                 .seconds = length,
                 .startHz = noteHz(note),
                 .endHz = noteHz(note),
                 .wave = wave,
                 .decay = decay});
        // The gap runs from start to start, not from end to start. In matchStart, notes 0.12 long
        // and 0.09 apart overlap by 0.03 s; in purchaseRefused, 0.11 long and 0.13 apart, they
        // leave 0.02 s of silence.
        at += gap;
    }
}

// Menus: a dry tick; a bright double bell for a purchase; a low double buzz for a refused one.
void tap(Samples& s, int rate) {
    // Falls from 1900 to 1400 Hz within 0.04 s, too short to be heard as a note.
    add(s, rate, Tone{.seconds = 0.04f, .startHz = 1900.0f, .endHz = 1400.0f, .decay = 70.0f});
    add(s, rate, Noise{.seconds = 0.01f, .startHz = 5000.0f, .amplitude = 0.2f, .decay = 300.0f, .highPass = true});
}
void purchase(Samples& s, int rate) {
    add(s, rate, Noise{.seconds = 0.03f, .startHz = 6000.0f, .amplitude = 0.3f, .decay = 120.0f, .highPass = true});
    // Notes 92 and 100 lie a major third and an octave above 88. They start at 0.05 s, the length
    // of the square note below, which therefore leads into them; change the two times together.
    for (float note : {88.0f, 92.0f, 100.0f})
        add(s, rate,
            Tone{.start = 0.05f,
                 .seconds = 0.45f,
                 .startHz = noteHz(note),
                 .endHz = noteHz(note),
                 .amplitude = 0.2f,
                 .decay = 7.0f});
    add(s, rate,
        Tone{.seconds = 0.05f,
             .startHz = noteHz(83),
             .endHz = noteHz(83),
             .amplitude = 0.25f,
             .wave = Wave::Square,
             .decay = 20.0f});
}
// Two low notes a semitone apart, the second the lower.
void purchaseRefused(Samples& s, int rate) { notes(s, rate, {43.0f, 42.0f}, 0.13f, 0.11f, Wave::Square, 4.0f); }

// The match: a rising arpeggio to start; swishes and cracks for strikes; thuds when they land.
void matchStart(Samples& s, int rate) {
    notes(s, rate, {72.0f, 76.0f, 79.0f}, 0.09f, 0.12f, Wave::Triangle, 10.0f);
    // Carries the arpeggio on: 0.27 is 3 notes times the gap of 0.09, and 84 is an octave above
    // the opening 72. Changing the run above means moving this start.
    add(s, rate,
        Tone{.start = 0.27f,
             .seconds = 0.5f,
             .startHz = noteHz(84),
             .endHz = noteHz(84),
             .wave = Wave::Triangle,
             .decay = 4.0f,
             .tremoloHz = 7.0f});
}
void throwing(Samples& s, int rate) {
    // The frequency climbs while the attack takes 0.08 of the 0.2 s, so the sound swells like a
    // swish instead of cracking at once.
    add(s, rate, Noise{.seconds = 0.2f, .startHz = 300.0f, .endHz = 2500.0f, .attack = 0.08f, .decay = 12.0f});
}
void shot(Samples& s, int rate) {
    // High-passed noise makes the crack, leaving the low end to the falling tone beneath it.
    add(s, rate, Noise{.seconds = 0.12f, .startHz = 3000.0f, .amplitude = 0.5f, .decay = 35.0f, .highPass = true});
    add(s, rate, Tone{.seconds = 0.16f, .startHz = 130.0f, .endHz = 45.0f, .amplitude = 0.6f, .decay = 18.0f});
}
// A falling thump with a noise burst of 0.04 s to mark the contact.
void strikeHit(Samples& s, int rate) {
    add(s, rate, Tone{.seconds = 0.15f, .startHz = 190.0f, .endHz = 55.0f, .amplitude = 0.7f, .decay = 20.0f});
    add(s, rate, Noise{.seconds = 0.04f, .startHz = 1800.0f, .amplitude = 0.6f, .decay = 60.0f});
}
void playerHit(Samples& s, int rate) {
    add(s, rate,
        Tone{.seconds = 0.28f,
             .startHz = 95.0f,
             .endHz = 38.0f,
             .amplitude = 0.4f,
             .wave = Wave::Square,
             .decay = 10.0f});
    add(s, rate, Noise{.seconds = 0.14f, .startHz = 700.0f, .endHz = 300.0f, .amplitude = 0.7f, .decay = 18.0f});
    // A quiet saw sliding down six semitones, from 64 to 58. It ends at 0.23 s, inside the 0.28 s
    // of the square thump.
    add(s, rate,
        Tone{.start = 0.03f,
             .seconds = 0.2f,
             .startHz = noteHz(64),
             .endHz = noteHz(58),
             .amplitude = 0.15f,
             .wave = Wave::Saw,
             .decay = 8.0f});
}

// Crowds: a crash and a major chord when a rival crowd is gone; a wooden crack for a camp; a double bloop up for
// an ally.
void rivalEliminated(Samples& s, int rate) {
    add(s, rate, Noise{.seconds = 0.6f, .startHz = 4000.0f, .amplitude = 0.3f, .decay = 7.0f, .highPass = true});
    // Notes 67, 71 and 74 are 4 and 3 semitones apart, a major triad. Starting at 0.06 s lets the
    // crash be heard first.
    for (float note : {67.0f, 71.0f, 74.0f})
        add(s, rate,
            Tone{.start = 0.06f,
                 .seconds = 0.6f,
                 .startHz = noteHz(note),
                 .endHz = noteHz(note),
                 .amplitude = 0.18f,
                 .wave = Wave::Saw,
                 .attack = 0.02f,
                 .decay = 5.0f});
}
void campBreak(Samples& s, int rate) {
    add(s, rate, Noise{.seconds = 0.3f, .startHz = 2500.0f, .endHz = 350.0f, .amplitude = 0.8f, .decay = 14.0f});
    add(s, rate, Tone{.seconds = 0.1f, .startHz = 240.0f, .endHz = 150.0f, .amplitude = 0.4f, .decay = 30.0f});
    // The second knock is lower than the first and starts at 0.06 s, before the first has run its
    // 0.1 s, so the two run together as one break.
    add(s, rate,
        Tone{.start = 0.06f, .seconds = 0.1f, .startHz = 200.0f, .endHz = 120.0f, .amplitude = 0.4f, .decay = 30.0f});
}
void allyRecruited(Samples& s, int rate) {
    add(s, rate, Tone{.seconds = 0.08f, .startHz = 500.0f, .endHz = 900.0f, .decay = 10.0f});
    // Starts where the first bloop's 0.08 s are up, but at 700 Hz, below the 900 Hz reached there;
    // the drop makes two rises out of what would be one long glide.
    add(s, rate, Tone{.start = 0.08f, .seconds = 0.1f, .startHz = 700.0f, .endHz = 1250.0f, .decay = 10.0f});
}

// Economy: a bell for a gem (its pitch rises on a quick run); a rising glide with a wobble for a power-up and the
// same falling for its end.
void gem(Samples& s, int rate) {
    // The pitch is fixed here, so the rise on a quick run has to come from how the clip is played.
    // The second tone, 12 semitones up, adds a quiet octave.
    add(s, rate, Tone{.seconds = 0.16f, .startHz = noteHz(91), .endHz = noteHz(91), .decay = 18.0f});
    add(s, rate,
        Tone{.seconds = 0.1f, .startHz = noteHz(103), .endHz = noteHz(103), .amplitude = 0.12f, .decay = 30.0f});
}
void powerUp(Samples& s, int rate) {
    add(s, rate,
        Tone{.seconds = 0.45f,
             .startHz = 350.0f,
             .endHz = 1500.0f,
             .wave = Wave::Square,
             .attack = 0.02f,
             .decay = 2.0f,
             .tremoloHz = 18.0f});
    // Holds the 1500 Hz at which the glide ends. It starts at 0.4 s, 0.05 s before the glide's
    // 0.45 s are over, so there is no hole at the join.
    add(s, rate, Tone{.start = 0.4f, .seconds = 0.3f, .startHz = 1500.0f, .endHz = 1500.0f, .decay = 9.0f});
}
void powerUpEnded(Samples& s, int rate) {
    // From 1200 to 300 Hz is two octaves down.
    add(s, rate,
        Tone{.seconds = 0.4f,
             .startHz = 1200.0f,
             .endHz = 300.0f,
             .wave = Wave::Triangle,
             .attack = 0.01f,
             .decay = 3.0f,
             .tremoloHz = 14.0f});
}

// Milestones: two brass chords for a new era; a fanfare for a win; a falling "wah wah" for a loss.
void newEra(Samples& s, int rate) {
    for (float note : {60.0f, 64.0f, 67.0f})
        add(s, rate,
            Tone{.seconds = 0.18f,
                 .startHz = noteHz(note),
                 .endHz = noteHz(note),
                 .amplitude = 0.2f,
                 .wave = Wave::Saw,
                 .attack = 0.01f,
                 .decay = 4.0f});
    // Each note is five semitones above its partner in the first chord (60 to 65, 64 to 69, 67 to
    // 72). The start at 0.2 s leaves 0.02 s after the first chord's 0.18 s, which keeps the two
    // apart.
    for (float note : {65.0f, 69.0f, 72.0f})
        add(s, rate,
            Tone{.start = 0.2f,
                 .seconds = 0.6f,
                 .startHz = noteHz(note),
                 .endHz = noteHz(note),
                 .amplitude = 0.2f,
                 .wave = Wave::Saw,
                 .attack = 0.03f,
                 .decay = 3.0f});
}
void win(Samples& s, int rate) {
    notes(s, rate, {72.0f, 72.0f, 72.0f}, 0.12f, 0.1f, Wave::Square, 8.0f);
    // Starts at 0.36, which is 3 notes times 0.12 from the run above.
    notes(s, rate, {68.0f, 70.0f}, 0.2f, 0.18f, Wave::Square, 5.0f, 0.36f);
    // The final note comes at 0.76, which is 0.36 plus 2 notes times 0.2. It and the triangle an
    // octave below share start, length and decay so that they sound as one; a change of tempo
    // above must move both.
    add(s, rate,
        Tone{.start = 0.76f,
             .seconds = 0.9f,
             .startHz = noteHz(72),
             .endHz = noteHz(72),
             .wave = Wave::Square,
             .decay = 2.5f,
             .tremoloHz = 6.0f});
    add(s, rate,
        Tone{.start = 0.76f,
             .seconds = 0.9f,
             .startHz = noteHz(60),
             .endHz = noteHz(60),
             .wave = Wave::Triangle,
             .decay = 2.5f});
}
void loss(Samples& s, int rate) {
    notes(s, rate, {67.0f, 66.0f, 65.0f}, 0.32f, 0.3f, Wave::Saw, 3.0f);
    // The fourth step of the fall, at 3 times 0.32 = 0.96 s. After 67, 66 and 65 it starts on 64
    // and sags to 62, with tremolo for the "wah".
    add(s, rate,
        Tone{.start = 0.96f,
             .seconds = 0.9f,
             .startHz = noteHz(64),
             .endHz = noteHz(62),
             .wave = Wave::Saw,
             .decay = 2.0f,
             .tremoloHz = 5.0f});
}

// The gun arena: a crack with a zap for a shot; a slap for a hit; a bonk and a falling whistle for a knock-out;
// the classic two-note coin; a long rumble for an explosion; a quick rising zip for a pickup.
void arenaShot(Samples& s, int rate) {
    add(s, rate, Noise{.seconds = 0.08f, .startHz = 4000.0f, .amplitude = 0.6f, .decay = 45.0f, .highPass = true});
    // The zap drops from 1400 to 250 Hz in 0.07 s, about as long as the noise.
    add(s, rate,
        Tone{.seconds = 0.07f,
             .startHz = 1400.0f,
             .endHz = 250.0f,
             .amplitude = 0.3f,
             .wave = Wave::Square,
             .decay = 20.0f});
}
void arenaHit(Samples& s, int rate) {
    add(s, rate, Noise{.seconds = 0.06f, .startHz = 1200.0f, .amplitude = 0.7f, .decay = 50.0f});
    add(s, rate, Tone{.seconds = 0.09f, .startHz = 320.0f, .endHz = 130.0f, .amplitude = 0.5f, .decay = 30.0f});
}
void arenaKnockOut(Samples& s, int rate) {
    add(s, rate, Tone{.seconds = 0.3f, .startHz = 160.0f, .endHz = 40.0f, .amplitude = 0.7f, .decay = 10.0f});
    // The whistle begins just after the bonk and ends at 0.45 s, outlasting the bonk's 0.3 s.
    add(s, rate,
        Tone{.start = 0.05f,
             .seconds = 0.4f,
             .startHz = 1300.0f,
             .endHz = 300.0f,
             .amplitude = 0.2f,
             .wave = Wave::Triangle,
             .decay = 3.0f});
}
void arenaCoin(Samples& s, int rate) {
    add(s, rate, Tone{.seconds = 0.07f, .startHz = noteHz(83), .endHz = noteHz(83), .wave = Wave::Square});
    // Starts at 0.07 s, the first note's length, so the pitch jumps five semitones up without a
    // pause. Keep the two numbers equal.
    add(s, rate,
        Tone{.start = 0.07f,
             .seconds = 0.3f,
             .startHz = noteHz(88),
             .endHz = noteHz(88),
             .wave = Wave::Square,
             .decay = 9.0f});
}
void arenaExplosion(Samples& s, int rate) {
    // The noise lasts 1 s and sinks to 120 Hz, so it forms the tail after the 0.6 s low tone has
    // stopped.
    add(s, rate, Noise{.seconds = 1.0f, .startHz = 1500.0f, .endHz = 120.0f, .amplitude = 0.9f, .decay = 4.0f});
    add(s, rate, Tone{.seconds = 0.6f, .startHz = 70.0f, .endHz = 30.0f, .amplitude = 0.6f, .decay = 5.0f});
}
void arenaPickup(Samples& s, int rate) {
    add(s, rate, Tone{.seconds = 0.12f, .startHz = 600.0f, .endHz = 1900.0f, .wave = Wave::Triangle, .decay = 5.0f});
    // A quiet ping at 2400 Hz, above the glide's last 1900 Hz, placed at the glide's length of
    // 0.12 s.
    add(s, rate,
        Tone{
            .start = 0.12f, .seconds = 0.1f, .startHz = 2400.0f, .endHz = 2400.0f, .amplitude = 0.15f, .decay = 25.0f});
}

void blip(Samples& s, int rate) { add(s, rate, Tone{.seconds = 0.06f, .startHz = 1000.0f, .decay = 40.0f}); }

// Peaks set how loud each clip is against the others; the loudest moments stay below the mix's limit on their own.
constexpr auto recipes = std::to_array<Recipe>({
    {sound_names::tap, 0.3f, tap},
    {sound_names::purchase, 0.45f, purchase},
    {sound_names::purchaseRefused, 0.35f, purchaseRefused},
    {sound_names::matchStart, 0.45f, matchStart},
    {sound_names::throwing, 0.35f, throwing},
    {sound_names::shot, 0.45f, shot},
    {sound_names::strikeHit, 0.55f, strikeHit},
    {sound_names::playerHit, 0.55f, playerHit},
    {sound_names::rivalEliminated, 0.5f, rivalEliminated},
    {sound_names::campBreak, 0.55f, campBreak},
    {sound_names::allyRecruited, 0.35f, allyRecruited},
    {sound_names::gem, 0.35f, gem},
    {sound_names::powerUp, 0.4f, powerUp},
    {sound_names::powerUpEnded, 0.35f, powerUpEnded},
    {sound_names::newEra, 0.5f, newEra},
    {sound_names::win, 0.55f, win},
    {sound_names::loss, 0.5f, loss},
    {sound_names::arenaShot, 0.45f, arenaShot},
    {sound_names::arenaHit, 0.5f, arenaHit},
    {sound_names::arenaKnockOut, 0.55f, arenaKnockOut},
    {sound_names::arenaCoin, 0.3f, arenaCoin},
    {sound_names::arenaExplosion, 0.6f, arenaExplosion},
    {sound_names::arenaPickup, 0.4f, arenaPickup},
});

// Kept out of the table, as it is chosen only when the search finds nothing; a missing recipe is
// then heard as a blip rather than failing.
constexpr Recipe fallback{"", 0.3f, blip};

// Names must match exactly, and the first match wins if a name is listed twice. The reference
// stays valid, since the table and the fallback live as long as the program.
const Recipe& recipeFor(std::string_view clipName) {
    const auto found =
        std::find_if(recipes.begin(), recipes.end(), [&](const Recipe& r) { return r.clip == clipName; });
    return found == recipes.end() ? fallback : *found;
}

}  // namespace

// The clip is made anew on each call. `sampleRate` should be the rate it will be played at, or its
// pitch and length will shift.
std::vector<float> SoundSynth::synthesize(std::string_view clipName, int sampleRate) {
    const Recipe& recipe = recipeFor(clipName);
    Samples samples;
    recipe.build(samples, sampleRate);
    // Must follow the build, as the true peak is known only once all layers are summed.
    normalise(samples, recipe.peak);
    return samples;
}
