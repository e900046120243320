/*
 * Counts plays and derives isPlaying() from game time, so playing again restarts the duration.
 */
#include "host/view/ParticleEffect.h"

#include "host/core/Engine.h"

namespace host {

void ParticleEffect::play() {
    ++playCount_;
    lastPlayTime_ = time().time;
}

bool ParticleEffect::isPlaying() const { return lastPlayTime_ >= 0.0 && time().time - lastPlayTime_ < duration; }

}  // namespace host
