#pragma once
#include <vector>

#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Shared.h"
#include "host/ui/Text.h"

// The gun arena's match counter: how many rivals are still in play and how many the player's weapon has knocked
// out. The rivals are counted at the first frame, after their placement.
class GameControl : public host::ComponentOf<GameControl> {
public:
    // Rivals still in play; lowered by one at every knock-out.
    inline static host::Shared<int> enemyCount{0};
    // Rivals knocked out by the player's weapon since the arena started.
    inline static host::Shared<int> enemiesShot{0};

    std::vector<host::Ref<host::GameObject>> enemies;  // the objects tagged "Enemy" at the first frame
    host::Ref<host::Text> playerLeftText;              // the first UI text under "Ingame_UI"
    host::Ref<host::GameObject> canvas;                // "Canvas"
    host::Ref<host::GameObject> enemyCountUI;          // "Ingame_UI", the canvas' child

    void OnCreated() override;
    void OnFirstFrame() override;

    // Loads the boot scene, which leads into the game scene. Bound to the end screens' controls.
    void Restart();
};
