/*
 * Looks the loss screen up at creation and opens it through a delayed call. The text and its value
 * wait in fields meanwhile, so a second GameLost before the opening replaces what will be shown.
 */
#include "match/GameLostCanvasActivater.h"

#include <utility>

#include "host/core/Scene.h"

namespace {
constexpr float loseScreenDelaySeconds = 2.0f;
}

void GameLostCanvasActivater::OnCreated() {
    canvas = scene().find("Canvas");
    if (canvas) loseUI = canvas->findChild("Lose_UI");
}

void GameLostCanvasActivater::GameLost(host::Ref<host::Text> text, std::string value) {
    thisText = text;
    thisvalue = std::move(value);
    invoke(&GameLostCanvasActivater::Process, loseScreenDelaySeconds);
}

void GameLostCanvasActivater::Process() {
    if (loseUI) loseUI->setActive(true);
    if (thisText) thisText->text = thisvalue;
}
