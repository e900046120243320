#pragma once
#include "host/core/Component.h"
#include "host/core/Ref.h"

class CrowdHandlerPlayer;
class HealthBar;
class VFXHandler;

// The player's crowd pool of live points, 100 per member; grows with recruits and absorbed crowds.
class CollectAlly : public host::ComponentOf<CollectAlly> {
public:
    int livePoints = 100;
    host::Ref<HealthBar> healthBar;
    host::Ref<VFXHandler> vfxHandler;
    host::Ref<CrowdHandlerPlayer> crowdHandlerPlayer;

    void OnFirstFrame() override;

    // One recruit from an ally camp; live points are capped at 3800.
    void AddAlly();
    // Takes over the members of an eliminated rival.
    void AddHealthAndPeople(int peopleCount);

private:
    void Recruit(int peopleCount, int livePointsCap);
};
