#include "arena/CoinPickUp.h"

#include <climits>
#include <string>

#include "common/StoredKeys.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"
#include "host/physics/Collider.h"
#include "host/store/Store.h"
#include "hud/FeedbackSounds.h"

namespace {

// One coin more, held at the top of the int range as the gem wallet is.
int countedOnce(int coins) { return coins < INT_MAX ? coins + 1 : coins; }

}  // namespace

void CoinPickUp::OnFirstFrame() {
    coinValue = scene().find("CoinValue");
    if (coinValue) coinValueText = coinValue->getComponentInChildren<host::Text>();
    currentCoin = engine().store().getInt(storedKeys::coinValues, 0);
    ShowTotal();
}

void CoinPickUp::OnTriggerEnter(host::Collider& other) {
    host::GameObject& coin = other.gameObject();
    // A coin touching with two colliders in one step is still one coin.
    if (coin.compareTag("Coin") && !coin.isPendingDestroy()) Collect(coin);
}

void CoinPickUp::Collect(host::GameObject& coin) {
    scene().destroy(coin);
    FeedbackSounds::PlayIn(scene(), SoundMoment::ArenaCoin);
    currentCoin = countedOnce(currentCoin);
    currentLevelCoin = countedOnce(currentLevelCoin);
    engine().store().setInt(storedKeys::coinValues, currentCoin);
    ShowTotal();
    if (currentLevelCoinText) currentLevelCoinText->text = "You won \n" + std::to_string(currentLevelCoin);
}

void CoinPickUp::ShowTotal() {
    if (coinValueText) coinValueText->text = std::to_string(currentCoin);
}
