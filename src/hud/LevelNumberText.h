#pragma once
#include "host/core/Component.h"

// Shows the level number being played, "LEVEL 3", in the text on the same object, at its first frame (once the
// scene's GameManager has read it from the store).
class LevelNumberText : public host::ComponentOf<LevelNumberText> {
public:
    void OnFirstFrame() override;
};
