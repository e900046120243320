#pragma once
#include "host/core/Component.h"
#include "host/view/AudioClip.h"

// Names the music the front end loops while its scene runs: the menu's until the match starts, then the match's.
class MusicTrack : public host::ComponentOf<MusicTrack> {
public:
    host::AudioClip menuMusic;   // level content
    host::AudioClip matchMusic;  // level content

    const host::AudioClip& Current() const;
};
