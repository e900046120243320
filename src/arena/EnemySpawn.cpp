/*
 * Gives each template at most one random slot and marks that slot in count so that no other
 * template lands on it. The member a hands the drawn index from DrawFreeSlot to Place.
 */
#include "arena/EnemySpawn.h"

#include "host/base/Random.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"

void EnemySpawn::OnCreated() {
    enemyParent = scene().find("Enemy Spawn Points");
    if (!enemyParent) return;
    count.assign(enemyParent->childCount(), false);
    for (const auto& enemy : enemies)
        if (enemy) Place(*enemy);
}

void EnemySpawn::Place(const host::GameObject& enemy) {
    // The second draw runs only when the first finds a used slot, so a holds the free one
    // afterwards. With 3 of 4 slots used, a template is left out with a chance of 3/4 * 3/4 =
    // 9/16.
    if (count.empty() || (!DrawFreeSlot() && !DrawFreeSlot())) return;
    const auto slot = static_cast<std::size_t>(a);
    const Vec3 position = enemyParent->child(slot).transform().position();
    scene().instantiate(enemy, position, enemyParent->transform().rotation());
    count[slot] = true;
}

bool EnemySpawn::DrawFreeSlot() {
    a = engine().random().range(0, static_cast<int>(count.size()));
    return !count[static_cast<std::size_t>(a)];
}
