#pragma once
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/ui/Slider.h"

class CollectAlly;
class CrowdHandlerPlayer;

// The player's health bar on the HUD: live points over the points the shown members stand for.
class HealthBar : public host::ComponentOf<HealthBar> {
public:
    host::Ref<host::GameObject> parentSlide;  // "Parent (health)"
    host::Ref<host::Slider> healthBarSlider;
    host::Ref<CollectAlly> collectAlly;
    host::Ref<CrowdHandlerPlayer> crowdHandlerPlayer;

    void OnCreated() override;
    void OnFirstFrame() override;

    void SliderCalculate();
};
