/*
 * Shows GameControl::enemyCount, but only as of the last RefreshText: one call comes from a timer,
 * the later ones from the knock-out code once it has lowered the count.
 */
#include "arena/PlayerLeftText.h"

#include <string>

#include "arena/EndScreens.h"
#include "arena/GameControl.h"
#include "host/core/GameObject.h"

namespace {
constexpr float firstRefreshDelay = 0.5f;
}

std::string PlayerLeftText::TextFor(int enemiesLeft) { return "Players Left:  " + std::to_string(enemiesLeft); }

void PlayerLeftText::OnFirstFrame() {
    text = gameObject().getComponent<host::Text>();
    // The delay lets GameControl count the rivals first; a refresh before that could read 0 and
    // open the win screen.
    invoke(&PlayerLeftText::RefreshText, firstRefreshDelay);
}

void PlayerLeftText::RefreshText() {
    if (text) text->text = TextFor(GameControl::enemyCount);
    if (GameControl::enemyCount <= 0) EndScreens::Open(scene(), "Win_UI");
}
