#include "hud/FadeAndDisappear.h"

#include <algorithm>

#include "host/core/FrameTime.h"
#include "host/core/GameObject.h"

void FadeAndDisappear::OnCreated() { image = gameObject().getComponent<host::Image>(); }

void FadeAndDisappear::OnEnabled() {
    counter = timeToDisappear;
    ApplyAlpha();
}

void FadeAndDisappear::OnUpdate() {
    counter -= time().deltaTime;
    ApplyAlpha();
    // Same early tolerance as the engine's timed waits, so summed frame times that miss the end by float
    // rounding do not keep the object a frame longer.
    if (counter <= host::FrameTime::dueTolerance) gameObject().setActive(false);
}

// Linear fade: opaque when shown, fully transparent half-way through, and transparent to the end; the picture's
// outline with it. Set on every activation too, so that a pop-up shown again starts opaque.
void FadeAndDisappear::ApplyAlpha() {
    if (!image || timeToDisappear <= 0.0f) return;
    const float elapsedShare = std::clamp((timeToDisappear - counter) / timeToDisappear, 0.0f, 1.0f);
    image->color.a = std::clamp(1.0f - 2.0f * elapsedShare, 0.0f, 1.0f);
    image->outlineColor.a = image->color.a;
}
