#pragma once
#include <vector>

#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "hud/Window_QuestPointer.h"

// On the holder of the arena's screen-edge pointers: every frame hands the pointers below it, in order, the rivals
// nearest to the player, so that the nearest ones out of view are pointed at on the screen border. A pointer left
// without a rival hides itself.
class NearestRivalPointers : public host::ComponentOf<NearestRivalPointers> {
public:
    std::vector<host::Ref<Window_QuestPointer>> pointers;  // the pointers below this object, taken when created
    host::Ref<host::GameObject> player;                    // the object tagged "Player", found when created

    void OnCreated() override;
    void OnUpdate() override;

private:
    // The objects tagged "Enemy", nearest to the player first (scene order on equal distance).
    std::vector<host::GameObject*> RivalsByDistance() const;
};
