/*
 * Gathers the player's crowd, live points and HUD slider through scene lookups and sets the slider
 * on request. Nothing here polls, so code that changes the points or the member count has to call
 * SliderCalculate.
 */
#include "crowds/HealthBar.h"

#include "common/YearMath.h"
#include "crowds/CollectAlly.h"
#include "crowds/CrowdHandlerPlayer.h"
#include "host/core/Scene.h"

void HealthBar::OnCreated() { crowdHandlerPlayer = scene().findObjectOfType<CrowdHandlerPlayer>(); }

void HealthBar::OnFirstFrame() {
    parentSlide = scene().find("Parent (health)");
    if (parentSlide) healthBarSlider = parentSlide->getComponentInChildren<host::Slider>();
    collectAlly = scene().findObjectOfType<CollectAlly>();
    SliderCalculate();
}

void HealthBar::SliderCalculate() {
    // Until OnFirstFrame has filled both refs, a call leaves the bar alone.
    if (!healthBarSlider || !collectAlly) return;
    const int members = crowdHandlerPlayer ? crowdHandlerPlayer->PeopleInCrowd() : 0;
    healthBarSlider->setValue(healthBarValue(collectAlly->livePoints, members));
}
