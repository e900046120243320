#pragma once

// The pitch of each pickup in a quick run: the first one plays as made, and every further one within `gapSeconds`
// of the one before goes one step up a pentatonic scale, up to the top step, where it stays; a pause starts again.
class PickupRun {
public:
    static constexpr double gapSeconds = 0.7;

    // The pitch (playback rate) of a pickup heard at `seconds`, which must not go backwards.
    float pitchAt(double seconds);

private:
    int step_ = -1;
    double last_ = 0.0;
};
