#pragma once
#include "common/Vec3.h"
#include "sim/BotStyle.h"
#include "sim/Finger.h"

namespace host {
class Engine;
class GameObject;
}  // namespace host

// Plays the gun arena's player with one finger on the floating stick, as a touch screen gives it. A fighter goes
// for armor while it wears none and no rival is close, otherwise for the nearest rival, and lifts the finger (which
// swings the weapon) once that rival is within reach; a passive bot keeps its finger off the screen.
class ArenaBot {
public:
    static constexpr float reach = 4.0f;        // swings at a rival this close, times the player's scale
    static constexpr float closeRival = 15.0f;  // a rival this close is fought before armor is fetched
    static constexpr float dragPixels = 80.0f;  // how far the finger drags the stick from where it pressed

    ArenaBot(host::Engine& engine, BotStyle style);
    // Looks at the arena and moves the finger for the coming frame; call before each frame.
    void act();

private:
    // The nearest active object tagged `tag` to `from`, or null.
    const host::GameObject* nearestTagged(const char* tag, Vec3 from) const;
    void steerToward(Vec3 from, Vec3 to);

    host::Engine& engine_;
    BotStyle style_;
    Finger finger_;
};
