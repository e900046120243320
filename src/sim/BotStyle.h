#pragma once

// How the bot plays a match once it has started it.
enum class BotStyle {
    Fighter,  // breaks camps, picks fights it can win, flees the ones it cannot
    Passive,  // never touches the stick: its crowd stands where it starts
};
