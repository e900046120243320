#pragma once
#include <optional>

#include "common/Vec2.h"
#include "common/Vec3.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "sim/ArenaView.h"
#include "sim/BattlePlanner.h"
#include "sim/BotStyle.h"
#include "sim/CanvasScreen.h"
#include "sim/Finger.h"
#include "sim/PowerUpSeeker.h"

namespace host {
class Engine;
}
class CustomStick;

// Plays the player's part with one finger, through the same pointer events a touch screen gives: in the main menu it
// buys the upgrades its gems pay for, cheapest first, and then taps the start control; it steers the crowd with the
// floating stick (press, drag toward the course, lift to stand), walking over power-ups near its way; and, once an
// end screen is open, it taps its control to go on. A purchase that leaves the shown gems as they were (one the
// shop refuses) ends its buying for that visit of the menu. It waits a moment before each tap, as a player
// would. Everything it does follows from what the scene shows, so equal runs play equally.
class Bot {
public:
    static constexpr double reactionSeconds = 0.5;  // a screen is looked at this long before its control is tapped

    Bot(host::Engine& engine, BotStyle style);

    // Looks at the running scene and moves the finger for the coming frame; call before each frame.
    void act();

private:
    // What to tap in the main menu, and what it showed then.
    struct MenuChoice {
        const host::GameObject* control = nullptr;
        std::optional<int> gemsShown;
        bool buys = false;  // the control buys an upgrade
    };

    // Taps `control`'s rectangle once the screen `screen` has been open for the reaction time; again after
    // another reaction time if the screen is still open then. True when it tapped.
    bool tapWhenReady(host::GameObject& screen, const host::GameObject* control);
    // The menu's control to tap next: the buy button of the cheapest upgrade the shown gems pay for, unless the
    // last purchase did not go through, else the start.
    MenuChoice menuChoice(const host::GameObject& menu) const;
    static const host::GameObject* cheapestAffordable(const host::GameObject& menu, std::optional<int> gems);
    void playMatch();
    // The end screen that is open, or null.
    host::GameObject* openEndScreen();
    // Drags the stick toward `course`, or lifts the finger to stand.
    void steer(std::optional<Vec3> course);

    host::Engine& engine_;
    BotStyle style_;
    Finger finger_;
    CanvasScreen mainMenu_;
    CanvasScreen winScreen_;
    CanvasScreen loseScreen_;
    BattlePlanner planner_;                   // fresh for every match
    PowerUpSeeker seeker_;                    // fresh for every match
    std::optional<ArenaView> arena_;          // what it watches in the match of the current scene
    int arenaLoad_ = 0;                       // the engine's load count when arena_ was made
    host::Ref<CustomStick> stick_;            // the scene's stick, looked up again while missing
    host::Ref<host::GameObject> screenSeen_;  // the menu or end screen being looked at
    double screenSeenSince_ = 0.0;            // game time when it was first seen, or last tapped
    std::optional<int> gemsBeforePurchase_;   // the gems shown when the last tap was on a buy control
};
