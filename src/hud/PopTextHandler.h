#pragma once
#include <vector>

#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

// Shows one prepared pop-up message at a time; a newer one replaces an older one at once.
class PopTextHandler : public host::ComponentOf<PopTextHandler> {
public:
    // One prepared message object per event, by index: level up, enemy destroyed, fire rate up, damage
    // increased, year up, speed up. Level content.
    std::vector<host::Ref<host::GameObject>> popTexts;

    void LevelUp();
    void EnemyDestroyed();
    void FireRateUp();
    void DamageIncreased();
    void YearUp();
    void SpeedUp();

private:
    void CloseAll();
    void Show(std::size_t index);
};
