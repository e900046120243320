#pragma once
#include <array>

#include "common/EraTable.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

// The templates of the game scene, held under the inactive root object "Templates" and copied during play.
struct SceneTemplates {
    static constexpr std::size_t powerUpCount = 4;
    static constexpr std::size_t campKindCount = 4;

    host::Ref<host::GameObject> ragdoll;                                 // a fallen member's body
    std::array<host::Ref<host::GameObject>, eraCount> thrown;            // each era's thrown object, by era - 1
    host::Ref<host::GameObject> gem;                                     // a world gem
    std::array<host::Ref<host::GameObject>, powerUpCount> powerUps;      // speed, years, damage, fire rate
    std::array<host::Ref<host::GameObject>, campKindCount> brokenCamps;  // by LevelLayout::CampKind
};
