#pragma once

namespace host {
class Store;
}

// The level number the game plays, read from the stored "Level" (absent: 1): a stored value of 0 or below is played
// as level 1, so the start and end events and the win's next level all agree.
int storedLevelNumber(const host::Store& store);
