/*
 * Runs two independent clocks during a match and, when one is due, places a wave of copies on
 * randomly drawn slots. The lists of used slots are sized once from the parents' child counts, so
 * one drawn index serves both the child and its flag. Nothing here clears a flag again, so waves
 * thin out as the slots fill up.
 */
#include "economy/SpawnObject.h"

#include <cstddef>

#include "host/base/Random.h"
#include "host/core/Engine.h"
#include "host/core/FrameTime.h"
#include "host/core/Scene.h"
#include "match/GameManager.h"

namespace {

std::vector<bool> freeSlots(const host::Ref<host::GameObject>& slots) {
    return std::vector<bool>(slots ? slots->childCount() : 0, false);
}

}  // namespace

void SpawnObject::OnFirstFrame() {
    objectParent = scene().find("Object Spawn Points");
    powerupsObjectParent = scene().find("PowerUps Spawn Points");
    countObjects = freeSlots(objectParent);
    countPowerUpsObjects = freeSlots(powerupsObjectParent);
}

void SpawnObject::OnUpdate() {
    if (!GameManager::isGameStarted) return;
    waitSecond += time().smoothDeltaTime;
    waitSecondPowerUps += time().smoothDeltaTime;
    if (waitSecond >= objectWaveSeconds) timerRunning = true;
    if (waitSecondPowerUps >= powerUpWaveSeconds) timerRunningPowerUps = true;
    if (timerRunning) {
        SpawnWave(chest, objectParent, countObjects, aObjects);
        timerRunning = false;
        // Restarts from zero and drops the overshoot: a wave placed at 30.02 seconds does not
        // carry 0.02 into the next count.
        waitSecond = 0.0f;
    }
    if (timerRunningPowerUps) {
        SpawnWave(powerups, powerupsObjectParent, countPowerUpsObjects, pObjects);
        timerRunningPowerUps = false;
        waitSecondPowerUps = 0.0f;
    }
}

void SpawnObject::SpawnWave(const std::vector<host::Ref<host::GameObject>>& templates,
                            const host::Ref<host::GameObject>& slots, std::vector<bool>& used, int& drawn) {
    if (!slots) return;
    for (const host::Ref<host::GameObject>& source : templates) {
        // The second draw runs only if the first fails. With 3 of 4 slots used and even draws, a
        // template finds the free one with a chance of 1 - (3/4)^2 = 7/16.
        if (!DrawFreeSlot(*slots, used, drawn) && !DrawFreeSlot(*slots, used, drawn)) continue;
        if (!source) continue;
        const host::GameObject& slot = slots->child(static_cast<std::size_t>(drawn));
        scene().instantiate(*source, slot.transform().position(), slots->transform().rotation());
        // Marked inside the loop, so the next template of the same wave cannot land on this slot.
        used[static_cast<std::size_t>(drawn)] = true;
    }
}

// A slot beyond the ones counted at the first frame counts as used, and so does a draw from no slots at all.
bool SpawnObject::DrawFreeSlot(const host::GameObject& slots, const std::vector<bool>& used, int& drawn) {
    if (slots.childCount() == 0) return false;
    drawn = engine().random().range(0, static_cast<int>(slots.childCount()));
    const auto index = static_cast<std::size_t>(drawn);
    return index < used.size() && !used[index];
}
