#pragma once
#include <string>
#include <vector>

#include "host/core/Component.h"
#include "host/view/AudioClip.h"

namespace host {

// Plays clips once; overlapping plays mix. Requests wait in a queue for the front end's mixer.
class AudioSource : public ComponentOf<AudioSource> {
public:
    struct Request {
        AudioClip clip;
        float volume;
        double time;  // scaled game time of the request
    };

    float volume = 1.0f;

    void playOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    // Requests since the last take, oldest first (the front end mixes them).
    std::vector<Request> takeRequests();
    // Every request made so far, kept for headless runs and tests.
    const std::vector<Request>& history() const { return history_; }

private:
    std::vector<Request> queued_;
    std::vector<Request> history_;
};

}  // namespace host
