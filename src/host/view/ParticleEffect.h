#pragma once
#include <cstdint>

#include "common/Color.h"
#include "host/core/Component.h"

namespace host {

// A particle effect: a request to play a short burst that the front end draws; headless runs count them.
class ParticleEffect : public ComponentOf<ParticleEffect> {
public:
    Color color = Color::white();
    float duration = 1.0f;  // seconds a burst is drawn

    void play();
    int playCount() const { return playCount_; }
    // Scaled game time of the last play, or a negative value if it never played.
    double lastPlayTime() const { return lastPlayTime_; }
    bool isPlaying() const;

private:
    int playCount_ = 0;
    double lastPlayTime_ = -1.0;
};

}  // namespace host
