#pragma once
#include "host/Component.h"
#include "host/GameObject.h"
#include "host/Ref.h"
#include "host/Slider.h"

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
