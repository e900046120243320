#include "hud/PopTextHandler.h"

#include "match/GameManager.h"

void PopTextHandler::LevelUp() { Show(0); }
void PopTextHandler::EnemyDestroyed() { Show(1); }
void PopTextHandler::FireRateUp() { Show(2); }
void PopTextHandler::DamageIncreased() { Show(3); }
void PopTextHandler::YearUp() { Show(4); }
void PopTextHandler::SpeedUp() { Show(5); }

void PopTextHandler::CloseAll() {
    for (const auto& popText : popTexts)
        if (popText) popText->setActive(false);
}

// Deactivating first also restarts the timer of a pop-up that is shown again while still visible.
void PopTextHandler::Show(std::size_t index) {
    if (!GameManager::isGameStarted) return;
    CloseAll();
    if (index < popTexts.size() && popTexts[index]) popTexts[index]->setActive(true);
}
