#pragma once
#include <string>

#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/ui/Text.h"

// Opens the loss screen two seconds after the loss, with the match's gem text. Sits on an object other
// than the player's crowd, which is removed in the frame of the loss.
class GameLostCanvasActivater : public host::ComponentOf<GameLostCanvasActivater> {
public:
    host::Ref<host::GameObject> canvas;
    host::Ref<host::GameObject> loseUI;
    host::Ref<host::Text> thisText;  // filled with `thisvalue` when the screen opens
    std::string thisvalue;

    void OnCreated() override;

    void GameLost(host::Ref<host::Text> text, std::string value);

private:
    void Process();
};
