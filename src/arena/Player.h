#pragma once
#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/view/ParticleEffect.h"

// The gun arena's player character: wears armor that absorbs one hit, and is knocked out by any other hit.
class Player : public host::ComponentOf<Player> {
public:
    bool armor = false;                   // wears armor
    host::Ref<host::ParticleEffect> ps;   // played when armor is put on
    host::Ref<host::ParticleEffect> ps1;  // played when armor is put on

    // Rigid bodies under the player are kinematic and every collider under it is enabled.
    void OnFirstFrame() override;
    // Picks up armor.
    void OnTriggerEnter(host::Collider& other) override;

    // The player is hit: the armor takes it, or the player is knocked out and the lose screen opens.
    void Shot();
};
