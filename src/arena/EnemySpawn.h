#pragma once
#include <vector>

#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

// Places the arena's rivals when the scene is created: each template goes to a randomly drawn free spawn slot (a
// child of "Enemy Spawn Points"); a template whose two draws both find used slots is left out.
class EnemySpawn : public host::ComponentOf<EnemySpawn> {
public:
    std::vector<host::Ref<host::GameObject>> enemies;  // rival templates
    host::Ref<host::GameObject> enemyParent;           // "Enemy Spawn Points"
    int a = 0;                                         // the slot drawn last
    std::vector<bool> count;                           // per slot: it has received a rival

    void OnCreated() override;

private:
    void Place(const host::GameObject& enemy);
    // Draws a slot into `a`; true when it is free.
    bool DrawFreeSlot();
};
