/*
 * Shows the shot by switching the children on for a timed routine, while trigger contacts deal the
 * hits. isPlayerShot links the two: the first contact with the player sets it and the end of the
 * routine clears it, which readies the next hit.
 */
#include "arena/EnemyShoot.h"

#include "arena/EndScreens.h"
#include "arena/EnemyControl.h"
#include "arena/GameControl.h"
#include "arena/GunShotProjectile.h"
#include "arena/KillSequence.h"
#include "arena/Player.h"
#include "host/core/Scene.h"
#include "host/physics/Collider.h"

void EnemyShoot::OnCreated() {
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) childs.emplace_back(gameObject().child(i));
}

void EnemyShoot::Shoot() { startRoutine(ShowShot()); }

host::Routine EnemyShoot::ShowShot() {
    SetChildrenActive(true);
    co_await host::WaitSeconds{shotSeconds};
    SetChildrenActive(false);
    isPlayerShot = false;
}

void EnemyShoot::SetChildrenActive(bool active) {
    for (const auto& child : childs)
        if (child) child->setActive(active);
}

void EnemyShoot::OnTriggerEnter(host::Collider& other) {
    if (other.gameObject().compareTag("Player") && !isPlayerShot) {
        isPlayerShot = true;
        if (auto* player = scene().findObjectOfType<Player>()) player->Shot();
        // The shooter grows for the contact itself, even when the player's armor absorbs the hit.
        GunShotProjectile::GrowShooter(gameObject().getComponentInChildren<EnemyControl>());
    }
    if (other.gameObject().compareTag("Enemy")) RemoveRival(other);
}

void EnemyShoot::RemoveRival(host::Collider& other) {
    GunShotProjectile::GrowShooter(gameObject().getComponentInChildren<EnemyControl>());
    // Without the "Enemy" tag a further contact with the same rival no longer reaches RemoveRival.
    other.gameObject().setTag("Untagged");
    // A rival already being removed has been dealt with by an earlier hit; stopping here keeps one
    // rival from lowering enemyCount twice.
    if (KillSequence::IsGone(other)) return;
    scene().destroy(other.gameObject());
    GameControl::enemyCount -= 1;
    if (GameControl::enemyCount <= 0) EndScreens::Open(scene(), "Win_UI");
}
