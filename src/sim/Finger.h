#pragma once
#include "common/Vec2.h"

namespace host {
class InputModule;
}

// One finger on the touch screen: it goes down, moves and lifts through the input module's pointer events, as a
// front end forwards a real touch. Positions are screen pixels, origin bottom-left.
class Finger {
public:
    explicit Finger(host::InputModule& input) : input_(&input) {}

    void press(Vec2 at);
    // Moves a pressed finger; a finger that is up, or already there, stays put.
    void moveTo(Vec2 at);
    void lift();
    // Down and up at the same point within one frame.
    void tap(Vec2 at);

    bool isDown() const { return isDown_; }
    Vec2 position() const { return position_; }
    // Where the finger went down last.
    Vec2 pressPosition() const { return pressPosition_; }

private:
    host::InputModule* input_;
    bool isDown_ = false;
    Vec2 position_;
    Vec2 pressPosition_;
};
