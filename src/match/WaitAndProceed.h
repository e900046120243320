#pragma once
#include "host/core/Component.h"
#include "host/core/Routine.h"

// Once active, leads into a fresh match: loads the game scene at the end of its first frame.
class WaitAndProceed : public host::ComponentOf<WaitAndProceed> {
public:
    void OnFirstFrame() override;

private:
    host::Routine LoadGameSceneAtEndOfFrame();
};
