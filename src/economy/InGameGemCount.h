#pragma once
#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/ui/Text.h"

// The gem counter shown during the match.
class InGameGemCount : public host::ComponentOf<InGameGemCount> {
public:
    host::Ref<host::Text> textMesh;  // set in the editor, else the text on this object
    int currentCount = 0;            // the count last written

    void OnEnabled() override;

    // Brings the counter up to date with the stored total, writing only when it changed.
    void RefreshGemCount();
};
