/*
 * Chooses the clip at each call from the static match flag, so a caller has to ask again to notice
 * the start.
 */
#include "hud/MusicTrack.h"

#include "match/GameManager.h"

const host::AudioClip& MusicTrack::Current() const { return GameManager::isGameStarted ? matchMusic : menuMusic; }
