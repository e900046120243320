/*
 * Puts each request with a set clip into two lists, one emptied by takeRequests() and one kept,
 * fixing volume and time at the call.
 */
#include "host/view/AudioSource.h"

#include <utility>

#include "host/core/Engine.h"

namespace host {

void AudioSource::playOneShot(const AudioClip& clip, float volumeScale) {
    if (!clip.isSet()) return;
    const Request request{clip, volume * volumeScale, time().time};
    queued_.push_back(request);
    history_.push_back(request);
}

std::vector<AudioSource::Request> AudioSource::takeRequests() { return std::exchange(queued_, {}); }

}  // namespace host
