#pragma once
#include <vector>

#include "common/EraTable.h"
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "years/MemberDress.h"

class AnimatorHandler;
class PlayerYear;
class PopTextHandler;
class VFXHandler;

// On the player's crowd: follows the crowd's year through the eras and dresses and arms all 37 members for the
// era, with the player's head accessories and the members' weapon poses.
class ChangeEra : public host::ComponentOf<ChangeEra> {
public:
    MemberObjects animators;                                  // the member models, slot order
    MemberObjects weaponsParent;                              // each member's weapon holder
    MemberObjects headAccessoriesParent;                      // each member's head holder
    host::Ref<PlayerYear> playerYear;                         // the scene's
    MemberGrid<eraCount> outfits;                             // [member][era - 1]
    MemberGrid<eraCount> weapons;                             // [member][era - 1]
    MemberGrid<headAccessoryCount> headAccessories;           // [member][accessory], see headAccessoryNames
    std::vector<host::Ref<AnimatorHandler>> animatorHandler;  // on the active members when created
    int currentEra = firstEra;                                // the era shown now
    host::Ref<VFXHandler> vfxHandler;                         // on the crowd object
    host::Ref<PopTextHandler> popTextHandler;                 // the scene's, or none

    void OnCreated() override;
    // Every frame, also before the match starts.
    void OnUpdate() override;

private:
    void FindAnimators();
    void FindWeaponParents();
    void FindHeadAccessoriesParent();
    void FindOutfits();
    void ChangeWeapon(int weaponNo);
    void ChangeOutfitsAndWeapons(int weaponNo);
    void ChangeHeadAccessories(int no);
    void CloseHeadAccessories();
};
