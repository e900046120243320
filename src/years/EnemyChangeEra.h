#pragma once
#include <string>
#include <vector>

#include "common/EraTable.h"
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "years/MemberDress.h"

class EnemyAnimatorHandler;
class EnemyYear;
class VFXHandler;

// On a rival crowd: follows the crowd's year through the eras and dresses and arms all 37 members for the era,
// with the members' weapon poses. Rivals wear no head accessories.
class EnemyChangeEra : public host::ComponentOf<EnemyChangeEra> {
public:
    std::string color;                    // the rival's colour name, level content (read by the HUD)
    MemberObjects animators;              // the member models, slot order
    MemberObjects weaponsParent;          // each member's weapon holder
    MemberObjects headAccessoriesParent;  // each member's head holder
    MemberGrid<eraCount> outfits;         // [member][era - 1]
    MemberGrid<eraCount> weapons;         // [member][era - 1]
    host::Ref<EnemyYear> enemyYear;       // on the same object
    std::vector<host::Ref<EnemyAnimatorHandler>> enemyAnimatorHandler;  // on the active members when created
    int currentEra = firstEra;                                          // the era shown now
    host::Ref<VFXHandler> vfxHandler;                                   // on the same object

    void OnCreated() override;
    void OnFirstFrame() override;
    // Every frame, also before the match starts.
    void OnUpdate() override;

private:
    void FindAnimators();
    void FindWeaponParents();
    void FindHeadAccessoriesParent();
    void FindOutfits();
    void ChangeWeapon(int weaponNo);
    void ChangeOutfitsAndWeapons(int weaponNo);
};
