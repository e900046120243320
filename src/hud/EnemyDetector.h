#pragma once
#include <vector>

#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

// Keeps, for each rival crowd present at its first frame, whether the crowd is inside this object's trigger volume.
class EnemyDetector : public host::ComponentOf<EnemyDetector> {
public:
    std::vector<host::Ref<host::GameObject>> enemyGameObjects;  // the objects tagged "Enemy" at the first frame
    std::vector<int> enemyIDs;                                  // the identity number of each, same order
    std::vector<bool> enemyIsIn;                                // whether each is inside the volume

    void OnFirstFrame() override;
    void OnTriggerEnter(host::Collider& other) override;
    void OnTriggerExit(host::Collider& other) override;

private:
    static int IdentityOf(const host::GameObject& object);
    void Mark(const host::GameObject& other, bool inside);
    // The table entry of a crowd that still exists, or -1.
    int EntryOf(const host::GameObject& object) const;
};
