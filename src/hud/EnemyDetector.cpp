/*
 * Tracks which rival crowds are inside a trigger volume, in three tables that share one index. The
 * first frame fills them; each enter or exit event then looks up the crowd's entry and sets its
 * flag, and an "Enemy" object without an entry is only logged.
 */
#include "hud/EnemyDetector.h"

#include "host/base/DevLog.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"
#include "host/physics/Collider.h"

int EnemyDetector::IdentityOf(const host::GameObject& object) { return static_cast<int>(object.handle().index); }

void EnemyDetector::OnFirstFrame() {
    enemyGameObjects.clear();
    enemyIDs.clear();
    for (host::GameObject* enemy : scene().findAllWithTag("Enemy")) {
        enemyGameObjects.emplace_back(enemy);
        enemyIDs.push_back(IdentityOf(*enemy));
    }
    enemyIsIn.assign(enemyGameObjects.size(), false);
}

void EnemyDetector::OnTriggerEnter(host::Collider& other) { Mark(other.gameObject(), true); }
void EnemyDetector::OnTriggerExit(host::Collider& other) { Mark(other.gameObject(), false); }

void EnemyDetector::Mark(const host::GameObject& other, bool inside) {
    if (!other.compareTag("Enemy")) return;
    const int entry = EntryOf(other);
    if (entry < 0) {
        engine().devLog().write("ERROR INDEX");
        return;
    }
    enemyIsIn[static_cast<std::size_t>(entry)] = inside;
}

// An identity number can come back on a later object once its crowd is removed; only present entries match.
int EnemyDetector::EntryOf(const host::GameObject& object) const {
    const int id = IdentityOf(object);
    // The number alone is not enough: with crowds 4 and 7 listed and 4 removed, a later object
    // numbered 4 gets -1, not entry 0.
    for (std::size_t i = 0; i < enemyIDs.size(); ++i)
        if (enemyIDs[i] == id && enemyGameObjects[i]) return static_cast<int>(i);
    return -1;
}
