/*
 * Adds recruits to the player's crowd. Both public entries go through Recruit, which gives
 * feedback, raises the member count, then the live points, and redraws the health bar last, once
 * the new total is stored.
 */
#include "crowds/CollectAlly.h"

#include "crowds/CrowdHandlerPlayer.h"
#include "crowds/HealthBar.h"
#include "crowds/LivePoints.h"
#include "host/base/DevLog.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/Scene.h"
#include "hud/FeedbackSounds.h"
#include "hud/VFXHandler.h"

namespace {
// Equals 38 members at 100 points each.
constexpr int allyLivePointsCap = 3800;
constexpr int absorbedLivePointsCap = 99999999;
}  // namespace

void CollectAlly::OnFirstFrame() {
    healthBar = scene().findObjectOfType<HealthBar>();
    vfxHandler = gameObject().getComponent<VFXHandler>();
    crowdHandlerPlayer = gameObject().getComponent<CrowdHandlerPlayer>();
}

void CollectAlly::AddAlly() { Recruit(1, allyLivePointsCap); }

void CollectAlly::AddHealthAndPeople(int peopleCount) { Recruit(peopleCount, absorbedLivePointsCap); }

void CollectAlly::Recruit(int peopleCount, int livePointsCap) {
    if (vfxHandler) vfxHandler->PlayVFX();
    FeedbackSounds::PlayIn(scene(), SoundMoment::AllyRecruited);
    engine().devLog().write("ally taken");
    // The count and the points are raised separately: the crowd handler limits members to the
    // slots, while the points keep their own cap.
    if (crowdHandlerPlayer)
        crowdHandlerPlayer->SetPeopleInCrowd(membersAfterRecruits(crowdHandlerPlayer->PeopleInCrowd(), peopleCount));
    livePoints = livePointsAfterRecruits(livePoints, peopleCount, livePointsCap);
    if (healthBar) healthBar->SliderCalculate();
}
