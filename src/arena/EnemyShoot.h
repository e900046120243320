#pragma once
#include <vector>

#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"

// A second form of an arena rival's shot: its children are the visible shot, shown for 0.3 seconds by Shoot().
// The player it touches is hit once per shot; every rival it touches is removed without a death model.
class EnemyShoot : public host::ComponentOf<EnemyShoot> {
public:
    static constexpr float shotSeconds = 0.3f;

    std::vector<host::Ref<host::GameObject>> childs;  // its direct children, taken when created
    bool isPlayerShot = false;                        // the current shot has hit the player

    void OnCreated() override;
    void OnTriggerEnter(host::Collider& other) override;

    // Shows the shot's children for shotSeconds.
    void Shoot();

private:
    host::Routine ShowShot();
    void SetChildrenActive(bool active);
    void RemoveRival(host::Collider& other);
};
