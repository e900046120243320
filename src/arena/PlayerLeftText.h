#pragma once
#include <string>

#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/ui/Text.h"

// The players-left display of the gun arena; opens the win screen once no rival is left.
class PlayerLeftText : public host::ComponentOf<PlayerLeftText> {
public:
    host::Ref<host::Text> text;  // the UI text on its own object

    // What the display shows for `enemiesLeft` rivals.
    static std::string TextFor(int enemiesLeft);

    void OnFirstFrame() override;

    // Rewrites the count; with no rival left, opens "Win_UI" under the object tagged "UI".
    void RefreshText();
};
