#pragma once
#include <string>

#include "host/core/GameObject.h"

class GameManager;

// Builds an end screen under "Canvas", hidden: a dimmed screen with a pop-up whose
// "Popup/Frame/TextFrame/Text_Value" shows the gems earned, and a button that restarts the game scene.
class EndScreenBuilder {
public:
    struct Wording {
        std::string title;
        std::string button;
    };

    static void build(host::GameObject& canvas, std::string name, const Wording& wording, GameManager& gameManager);
};
