#pragma once
#include <string>
#include <vector>
#include "common/Color.h"
#include "host/core/GameObject.h"

class LeaderboardHandler;
class PopTextHandler;

// Builds the in-match panel "Ingame_UI", the first child of "Canvas", hidden until the match starts: the
// leaderboard lines and frames (given to `leaderboard`), the in-match gem counter, "Timers" with the three boost
// fill bars, "Arrow Parents" with one direction arrow per colour slot, the screen-edge pointers, the six pop-up
// messages (given to `popTexts`; the year message says `yearBonus`, the years of the year power-up) and the floating
// stick with its positioner.
class MatchUiBuilder {
public:
    static void build(host::GameObject& canvas, LeaderboardHandler& leaderboard, PopTextHandler& popTexts,
                      float yearBonus);
    // The floating stick "Joystick" with its positioner, covering `panel`; the gun arena uses it too.
    static void addStick(host::GameObject& panel);

    // What one screen-edge pointer serves (a crowd colour name, or another name for the gun arena's pointers) and
    // the colour of its picture.
    struct PointerLook {
        std::string color;
        Color picture;
    };
    // The screen-edge pointers "Pointers" under `panel`, one per look in order; the gun arena uses them too. Returns
    // their holder.
    static host::GameObject& addPointers(host::GameObject& panel, const std::vector<PointerLook>& looks);

private:
    static void addLeaderboard(host::GameObject& panel, LeaderboardHandler& leaderboard);
    static void addGemCount(host::GameObject& panel);
    static void addTimers(host::GameObject& panel);
    static void addArrows(host::GameObject& panel);
    static void addPopTexts(host::GameObject& panel, PopTextHandler& popTexts, float yearBonus);
};
