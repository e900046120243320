#pragma once
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/ui/Text.h"

// On the arena player: picks up coins, shows the total kept over all runs and the coins of this level.
class CoinPickUp : public host::ComponentOf<CoinPickUp> {
public:
    int currentCoin = 0;                         // coins collected over all runs, as stored
    int currentLevelCoin = 0;                    // coins collected in this level
    host::Ref<host::GameObject> coinValue;       // the interface object "CoinValue"
    host::Ref<host::Text> coinValueText;         // first text under it; shows the total
    host::Ref<host::Text> currentLevelCoinText;  // level content, may be missing; shows this level's coins

    void OnFirstFrame() override;
    void OnTriggerEnter(host::Collider& other) override;

private:
    void Collect(host::GameObject& coin);
    void ShowTotal();
};
