/*
 * Compares the crowd's year with what member 0 wears on every update and, when another era is due,
 * changes poses, outfits, weapons and head accessories together with the effects. The grids found
 * at creation are the shared state: the check reads their active flags, and dressing changes those
 * flags, which ends the switch. Finding therefore has to run before the first update.
 */
#include "years/ChangeEra.h"

#include "common/MemberPaths.h"
#include "host/core/Scene.h"
#include "hud/FeedbackSounds.h"
#include "hud/PopTextHandler.h"
#include "hud/VFXHandler.h"
#include "match/GameManager.h"
#include "years/AnimatorHandler.h"
#include "years/PlayerYear.h"

void ChangeEra::OnCreated() {
    // The order matters: holders are searched below the member slots, and FindOutfits searches
    // below both the slots and the holders.
    FindAnimators();
    FindWeaponParents();
    FindHeadAccessoriesParent();
    FindOutfits();
    playerYear = scene().findObjectOfType<PlayerYear>();
    for (AnimatorHandler* handler : gameObject().getComponentsInChildren<AnimatorHandler>())
        animatorHandler.emplace_back(handler);
    vfxHandler = gameObject().getComponent<VFXHandler>();
    popTextHandler = scene().findObjectOfType<PopTextHandler>();
}

void ChangeEra::OnUpdate() {
    if (!playerYear) return;
    const int era = eraDueForSwitch(playerYear->playerYearValue, outfits, weapons);
    if (era == 0) return;
    // Accessories are cleared here for the last era; in another era without an accessory the one
    // already shown stays on.
    if (era == lastEra) CloseHeadAccessories();
    ChangeWeapon(era);
    if (const int accessory = headAccessoryOfEra(era); accessory != noHeadAccessory) ChangeHeadAccessories(accessory);
}

void ChangeEra::FindAnimators() { animators = findMemberSlots(gameObject(), playerMemberName); }

void ChangeEra::FindWeaponParents() { weaponsParent = findBelowEach(animators, playerWeaponHolderPath); }

void ChangeEra::FindHeadAccessoriesParent() { headAccessoriesParent = findBelowEach(animators, headHolderPath); }

void ChangeEra::FindOutfits() {
    outfits = findNamedChildren(animators, eraOutfitNames);
    weapons = findNamedChildren(weaponsParent, eraWeaponNames);
    headAccessories = findNamedChildren(headAccessoriesParent, headAccessoryNames);
}

void ChangeEra::ChangeWeapon(int weaponNo) {
    if (popTextHandler) popTextHandler->LevelUp();
    if (vfxHandler) vfxHandler->PlayVFX();
    // Era changes can also occur before the match starts; those skip this sound.
    if (GameManager::isGameStarted) FeedbackSounds::PlayIn(scene(), SoundMoment::NewEra);
    currentEra = weaponNo;
    for (const auto& handler : animatorHandler)
        if (handler) handler->ChangeWeapon(weaponNo);
    ChangeOutfitsAndWeapons(weaponNo);
}

void ChangeEra::ChangeOutfitsAndWeapons(int weaponNo) { dressForEra(outfits, weapons, weaponNo); }

void ChangeEra::ChangeHeadAccessories(int no) { showOnlyColumn(headAccessories, no); }

void ChangeEra::CloseHeadAccessories() { showOnlyColumn(headAccessories, noHeadAccessory); }
