#pragma once
#include <string>
#include <string_view>

// Names and bone paths of a crowd's member models, as the member content lays them out.

inline constexpr int memberSlotCount = 37;

// Slot 0 of each crowd; slot n (1 to 36) is this name followed by "_" and n.
inline constexpr std::string_view playerMemberName = "Animator";
inline constexpr std::string_view enemyMemberName = "EnemyAnimator";

// Holders below a member model: the right-hand weapon holders of player members (also of ragdoll bodies) and of
// rival members, and the head holder of both.
inline constexpr std::string_view playerWeaponHolderPath =
    "Armature/mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/mixamorig:RightShoulder/"
    "mixamorig:RightArm/mixamorig:RightForeArm/mixamorig:RightHand/Weapons";
inline constexpr std::string_view enemyWeaponHolderPath =
    "Armature/mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/mixamorig:RightShoulder/"
    "mixamorig:RightArm/mixamorig:RightForeArm/mixamorig:RightHand/EnemyWeapons";
inline constexpr std::string_view headHolderPath =
    "Armature/mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/mixamorig:Neck/mixamorig:Head/"
    "Head_Accessories";

// Object name of member slot `slot` of a crowd whose slot 0 is called `slot0Name`.
inline std::string memberSlotName(std::string_view slot0Name, int slot) {
    std::string name(slot0Name);
    if (slot > 0) name += "_" + std::to_string(slot);
    return name;
}
