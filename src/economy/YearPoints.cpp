/*
 * Keeps the gem total in the store and lets the displays follow it. A change reads the stored
 * total, stores the clamped result and then rewrites the menu text from the store, so the text
 * must come after the write. A credit also refreshes the in-match count. UsePoints does not check
 * the balance; callers ask HasEnoughPoints first.
 */
#include "economy/YearPoints.h"

#include <algorithm>
#include <climits>
#include <string>

#include "common/StoredKeys.h"
#include "economy/InGameGemCount.h"
#include "host/core/Engine.h"
#include "host/store/Store.h"

namespace {

// Summed in 64 bits and held to the int range, so that a huge wallet never overflows.
int clampedToInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

}  // namespace

void YearPoints::OnCreated() { ingameGemCount = scene().findObjectOfType<InGameGemCount>(); }

void YearPoints::OnFirstFrame() {
    canvas = scene().find("Canvas");
    if (canvas) mainMenu = canvas->findChild("MainMenu_UI");
    if (mainMenu) gemCount = mainMenu->findChild("Gem_Count");
    if (gemCount) gemCountText = gemCount->getComponentInChildren<host::Text>(true);
    WriteGemCountText();
}

void YearPoints::CurrentPoints(int points) {
    const int stored = StoredPoints();
    levelPoints = clampedToInt(static_cast<long long>(levelPoints) + points);
    // Widened before adding: 2,147,483,600 stored plus 100 is held to 2,147,483,647 instead of
    // overflowing.
    StorePoints(static_cast<long long>(stored) + points);
    WriteGemCountText();
    RefreshInGameGemCount();
}

void YearPoints::UsePoints(int amount) {
    StorePoints(static_cast<long long>(StoredPoints()) - amount);
    WriteGemCountText();
}

bool YearPoints::HasEnoughPoints(int amount) const { return StoredPoints() >= amount; }

int YearPoints::StoredPoints() const { return engine().store().getInt(storedKeys::yearPoints, 0); }

void YearPoints::StorePoints(long long points) {
    engine().store().setInt(storedKeys::yearPoints, clampedToInt(points));
}

void YearPoints::WriteGemCountText() {
    if (gemCountText) gemCountText->text = std::to_string(StoredPoints());
}

void YearPoints::RefreshInGameGemCount() {
    // Searches again if OnCreated found no counter; without one the credit is still stored.
    if (!ingameGemCount) ingameGemCount = scene().findObjectOfType<InGameGemCount>();
    if (ingameGemCount) ingameGemCount->RefreshGemCount();
}
