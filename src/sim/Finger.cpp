/*
 * Turns one finger's movements into pointer events, remembering its state so that downs and ups
 * stay paired.
 */
#include "sim/Finger.h"

#include "host/input/InputModule.h"

void Finger::press(Vec2 at) {
    if (isDown_) lift();
    input_->pointerDown(at);
    isDown_ = true;
    position_ = at;
    pressPosition_ = at;
}

void Finger::moveTo(Vec2 at) {
    // Moves without a press, or to the same place, send nothing.
    if (!isDown_ || at == position_) return;
    input_->pointerMove(at);
    position_ = at;
}

void Finger::lift() {
    if (!isDown_) return;
    input_->pointerUp(position_);
    isDown_ = false;
}

void Finger::tap(Vec2 at) {
    press(at);
    lift();
}
