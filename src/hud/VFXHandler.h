#pragma once
#include <vector>

#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/view/ParticleEffect.h"

// A crowd's particle effects, and the celebration effects shown on a win.
class VFXHandler : public host::ComponentOf<VFXHandler> {
public:
    // The crowd's effects: for a rival crowd every effect below its object, collected when created;
    // for the player, level content.
    std::vector<host::Ref<host::ParticleEffect>> particleVFX;
    std::vector<host::Ref<host::GameObject>> winVFX;  // inactive until a win. Level content
    bool isEnemy = false;                             // level content; selects how particleVFX is filled

    void OnCreated() override;
    // Plays the crowd's effects, once the match has started.
    void PlayVFX();
    // Shows the win effects, whatever the match state.
    void WinVFXPlay();
};
