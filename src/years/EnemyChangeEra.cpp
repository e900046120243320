/*
 * Switches a rival crowd's look when its year reaches another era. The year component, handlers
 * and effects are found at creation, the member objects only on the first frame. From then on each
 * update asks eraDueForSwitch and, on a non-zero answer, poses and dresses the members.
 */
#include "years/EnemyChangeEra.h"

#include "common/MemberPaths.h"
#include "hud/VFXHandler.h"
#include "years/EnemyAnimatorHandler.h"
#include "years/EnemyYear.h"

void EnemyChangeEra::OnCreated() {
    enemyYear = gameObject().getComponent<EnemyYear>();
    for (EnemyAnimatorHandler* handler : gameObject().getComponentsInChildren<EnemyAnimatorHandler>())
        enemyAnimatorHandler.emplace_back(handler);
    vfxHandler = gameObject().getComponent<VFXHandler>();
}

void EnemyChangeEra::OnFirstFrame() {
    // Slots come first, then the holders below them, then outfits and weapons; searching for
    // weapons before their holders are known would leave an empty grid.
    FindAnimators();
    FindWeaponParents();
    FindHeadAccessoriesParent();
    FindOutfits();
}

void EnemyChangeEra::OnUpdate() {
    if (!enemyYear) return;
    // Until the first-frame search has run the grids are empty, for which eraDueForSwitch gives 0.
    if (const int era = eraDueForSwitch(enemyYear->enemyYearValue, outfits, weapons); era != 0) ChangeWeapon(era);
}

void EnemyChangeEra::FindAnimators() { animators = findMemberSlots(gameObject(), enemyMemberName); }

void EnemyChangeEra::FindWeaponParents() { weaponsParent = findBelowEach(animators, enemyWeaponHolderPath); }

void EnemyChangeEra::FindHeadAccessoriesParent() { headAccessoriesParent = findBelowEach(animators, headHolderPath); }

void EnemyChangeEra::FindOutfits() {
    outfits = findNamedChildren(animators, eraOutfitNames);
    weapons = findNamedChildren(weaponsParent, eraWeaponNames);
}

void EnemyChangeEra::ChangeWeapon(int weaponNo) {
    if (vfxHandler) vfxHandler->PlayVFX();
    currentEra = weaponNo;
    for (const auto& handler : enemyAnimatorHandler)
        if (handler) handler->ChangeWeapon(weaponNo);
    ChangeOutfitsAndWeapons(weaponNo);
}

void EnemyChangeEra::ChangeOutfitsAndWeapons(int weaponNo) { dressForEra(outfits, weapons, weaponNo); }
