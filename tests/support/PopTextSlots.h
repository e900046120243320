#pragma once
// Gives a test scene's match object the pop-text handler with its six hidden pop-text slots.
#include <string>

#include "host/core/GameObject.h"
#include "host/core/Scene.h"
#include "hud/PopTextHandler.h"

namespace pop_text_slots {

inline PopTextHandler& add(host::Scene& scene, host::GameObject& match) {
    auto& popTexts = match.addComponent<PopTextHandler>();
    for (int i = 0; i < 6; ++i) {
        host::GameObject& popText = scene.createObject("Pop " + std::to_string(i), &match);
        popText.setActive(false);
        popTexts.popTexts.emplace_back(popText);
    }
    return popTexts;
}

}  // namespace pop_text_slots
