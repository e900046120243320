/*
 * Fills the label once and does not follow later changes of levelNo; without a Text or a
 * GameManager the label keeps its wording.
 */
#include "hud/LevelNumberText.h"

#include <string>

#include "host/core/GameObject.h"
#include "host/core/Scene.h"
#include "host/ui/Text.h"
#include "match/GameManager.h"

void LevelNumberText::OnFirstFrame() {
    auto* text = gameObject().getComponent<host::Text>();
    const auto* manager = scene().findObjectOfType<GameManager>();
    if (text && manager) text->text = "LEVEL " + std::to_string(manager->levelNo);
}
