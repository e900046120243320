#pragma once
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/ui/Text.h"

class InGameGemCount;

// The gem wallet: the total lives in the persistent store under "YearPoints"; `levelPoints` sums the
// credits made since the scene was loaded.
class YearPoints : public host::ComponentOf<YearPoints> {
public:
    int levelPoints = 0;
    host::Ref<host::GameObject> canvas;
    host::Ref<host::Text> gemCountText;    // the main-menu counter
    host::Ref<host::GameObject> gemCount;  // "Gem_Count"
    host::Ref<host::GameObject> mainMenu;  // "MainMenu_UI"
    host::Ref<InGameGemCount> ingameGemCount;

    void OnCreated() override;
    void OnFirstFrame() override;

    void CurrentPoints(int points);
    void UsePoints(int amount);
    bool HasEnoughPoints(int amount) const;

private:
    int StoredPoints() const;
    void StorePoints(long long points);
    void WriteGemCountText();
    void RefreshInGameGemCount();
};
