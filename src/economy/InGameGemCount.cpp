/*
 * Shows the stored gem total as text, brought up to date on enabling and on each RefreshGemCount
 * call.
 */
#include "economy/InGameGemCount.h"

#include <string>

#include "common/StoredKeys.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/store/Store.h"

void InGameGemCount::OnEnabled() {
    if (!textMesh) textMesh = gameObject().getComponent<host::Text>();
    RefreshGemCount();
}

void InGameGemCount::RefreshGemCount() {
    const int stored = engine().store().getInt(storedKeys::yearPoints, 0);
    // currentCount starts at 0, so a first read of 0 leaves the label's own text.
    if (stored == currentCount) return;
    currentCount = stored;
    if (textMesh) textMesh->text = std::to_string(stored);
}
