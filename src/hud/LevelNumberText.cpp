#include "hud/LevelNumberText.h"

#include <string>

#include "host/GameObject.h"
#include "host/Scene.h"
#include "host/Text.h"
#include "match/GameManager.h"

void LevelNumberText::OnFirstFrame() {
    auto* text = gameObject().getComponent<host::Text>();
    const auto* manager = scene().findObjectOfType<GameManager>();
    if (text && manager) text->text = "LEVEL " + std::to_string(manager->levelNo);
}
