#pragma once
#include <vector>

#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

// Places pickups on the arena's spawn points during the match: every 30 seconds one copy of each object template
// ("chest") on a free slot of "Object Spawn Points", every 10 seconds one copy of each power-up template on a free
// slot of "PowerUps Spawn Points". A template whose two draws both hit used slots waits for the next wave; a slot
// is filled at most once per scene.
class SpawnObject : public host::ComponentOf<SpawnObject> {
public:
    static constexpr float objectWaveSeconds = 30.0f;
    static constexpr float powerUpWaveSeconds = 10.0f;

    host::Ref<host::GameObject> objectParent;           // "Object Spawn Points"; each child is a slot
    host::Ref<host::GameObject> powerupsObjectParent;   // "PowerUps Spawn Points"; each child is a slot
    std::vector<host::Ref<host::GameObject>> chest;     // object templates, one copy of each per object wave
    std::vector<host::Ref<host::GameObject>> powerups;  // power-up templates, one copy of each per power-up wave
    std::vector<bool> countObjects;                     // per object slot: it has received a copy
    std::vector<bool> countPowerUpsObjects;             // per power-up slot: it has received a copy
    bool timerRunning = false;                          // an object wave is due
    bool timerRunningPowerUps = false;                  // a power-up wave is due
    float waitSecond = 0.0f;                            // seconds towards the next object wave
    float waitSecondPowerUps = 0.0f;                    // seconds towards the next power-up wave
    int aObjects = 0;                                   // the object slot drawn last
    int pObjects = 0;                                   // the power-up slot drawn last

    // Finds the two slot parents and marks every slot free.
    void OnFirstFrame() override;
    // Counts towards the waves and places them, once the match has started.
    void OnUpdate() override;

private:
    // One copy of each of `templates` on a free slot of `slots`, drawn at random with one second chance.
    void SpawnWave(const std::vector<host::Ref<host::GameObject>>& templates, const host::Ref<host::GameObject>& slots,
                   std::vector<bool>& used, int& drawn);
    // Draws a slot index of `slots` into `drawn`; true when that slot is free.
    bool DrawFreeSlot(const host::GameObject& slots, const std::vector<bool>& used, int& drawn);
};
