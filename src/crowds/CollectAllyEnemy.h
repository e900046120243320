#pragma once
#include "host/core/Component.h"
#include "host/core/Ref.h"

class CrowdHandlerEnemy;
class EnemyHealthBar;

// A rival crowd's pool of live points, 100 per member.
class CollectAllyEnemy : public host::ComponentOf<CollectAllyEnemy> {
public:
    int livePoints = 100;
    host::Ref<EnemyHealthBar> healthBar;
    host::Ref<CrowdHandlerEnemy> crowdHandlerEnemy;

    void OnFirstFrame() override;

    // Takes over the members of a crowd this rival eliminated.
    void AddHealthAndPeople(int peopleCount);
};
