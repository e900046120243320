/*
 * Puts the feedback sounds and the music on a speaker object. A constant table pairs moments of
 * play with clip names, and the feedback component receives them as an array indexed by moment.
 * The arena's speaker is created here from nothing, while other callers pass in a speaker of their
 * own and choose the two music loops.
 */
#include "content/SoundBuilder.h"

#include <array>
#include <string>
#include <utility>

#include "content/SoundNames.h"
#include "host/core/GameObject.h"
#include "host/core/Scene.h"
#include "host/view/AudioSource.h"
#include "hud/FeedbackSounds.h"
#include "hud/MusicTrack.h"

namespace {

// The order of the rows is free, since the moment in a row, not its position, picks the slot it
// fills.
constexpr auto momentClips = std::to_array<std::pair<SoundMoment, std::string_view>>({
    {SoundMoment::Tap, sound_names::tap},
    {SoundMoment::Purchase, sound_names::purchase},
    {SoundMoment::PurchaseRefused, sound_names::purchaseRefused},
    {SoundMoment::MatchStart, sound_names::matchStart},
    {SoundMoment::StrikeHit, sound_names::strikeHit},
    {SoundMoment::PlayerHit, sound_names::playerHit},
    {SoundMoment::RivalEliminated, sound_names::rivalEliminated},
    {SoundMoment::AllyRecruited, sound_names::allyRecruited},
    {SoundMoment::PowerUpEnded, sound_names::powerUpEnded},
    {SoundMoment::NewEra, sound_names::newEra},
    {SoundMoment::Win, sound_names::win},
    {SoundMoment::Loss, sound_names::loss},
    {SoundMoment::ArenaShot, sound_names::arenaShot},
    {SoundMoment::ArenaHit, sound_names::arenaHit},
    {SoundMoment::ArenaKnockOut, sound_names::arenaKnockOut},
    {SoundMoment::ArenaCoin, sound_names::arenaCoin},
    {SoundMoment::ArenaExplosion, sound_names::arenaExplosion},
    {SoundMoment::ArenaPickup, sound_names::arenaPickup},
});
// Compares the counts only: a new moment needs a row of its own above, or the build stops here.
static_assert(momentClips.size() == soundMomentCount, "every moment has its clip");

host::AudioClip clip(std::string_view name) { return {std::string(name)}; }

}  // namespace

void SoundBuilder::addFeedbackAndMusic(host::GameObject& speaker, std::string_view menuMusic,
                                       std::string_view matchMusic) {
    auto& feedback = speaker.addComponent<FeedbackSounds>();
    for (const auto& [moment, name] : momentClips) feedback.clips[static_cast<std::size_t>(moment)] = clip(name);
    auto& music = speaker.addComponent<MusicTrack>();
    music.menuMusic = clip(menuMusic);
    music.matchMusic = clip(matchMusic);
}

void SoundBuilder::buildArenaSpeaker(host::Scene& scene) {
    host::GameObject& speaker = scene.createObject("Sound Player");
    speaker.addComponent<host::AudioSource>();
    // The music component has a menu slot and a match slot; the same loop goes into both, so
    // either one plays the arena's music.
    addFeedbackAndMusic(speaker, sound_names::arenaMusic, sound_names::arenaMusic);
}
