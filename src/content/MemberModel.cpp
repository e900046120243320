#include "content/MemberModel.h"

#include <array>

#include "common/EraTable.h"
#include "common/MemberPaths.h"
#include "content/CrowdColors.h"
#include "content/EraLook.h"
#include "content/SceneParts.h"

namespace {

using host::PrimitiveShape;

// Where each bone sits in its parent bone, in world units, for a member about 1.8 units tall.
struct Bone {
    std::string_view name;
    Vec3 position;
};
constexpr std::array<Bone, 5> spineBones{{{"Armature", {0.0f, 0.0f, 0.0f}},
                                          {"mixamorig:Hips", {0.0f, 0.9f, 0.0f}},
                                          {"mixamorig:Spine", {0.0f, 0.12f, 0.0f}},
                                          {"mixamorig:Spine1", {0.0f, 0.12f, 0.0f}},
                                          {"mixamorig:Spine2", {0.0f, 0.12f, 0.0f}}}};
constexpr std::array<Bone, 4> rightArmBones{{{"mixamorig:RightShoulder", {0.12f, 0.12f, 0.0f}},
                                             {"mixamorig:RightArm", {0.1f, 0.0f, 0.0f}},
                                             {"mixamorig:RightForeArm", {0.08f, -0.25f, 0.05f}},
                                             {"mixamorig:RightHand", {0.02f, -0.2f, 0.12f}}}};
constexpr std::array<Bone, 3> headBones{{{"mixamorig:Neck", {0.0f, 0.18f, 0.0f}},
                                         {"mixamorig:Head", {0.0f, 0.18f, 0.0f}},
                                         {"Head_Accessories", {0.0f, 0.14f, 0.0f}}}};

constexpr PartLook faceLook{PrimitiveShape::Sphere, crowd_colors::skin, {}, {0.36f, 0.36f, 0.36f}};
constexpr Vec3 crowdDiscScale{0.75f, 0.03f, 0.75f};

template <std::size_t N>
host::GameObject& chain(host::GameObject& from, const std::array<Bone, N>& bones) {
    host::GameObject* at = &from;
    for (const Bone& bone : bones) at = &scene_parts::placedChild(*at, std::string(bone.name), bone.position);
    return *at;
}

// The last name of a holder path: "Weapons" or "EnemyWeapons".
std::string_view holderName(std::string_view holderPath) { return holderPath.substr(holderPath.rfind('/') + 1); }

template <std::size_t N>
void addHidden(host::GameObject& parent, const std::array<std::string_view, N>& names,
               const std::array<PartLook, N>& looks) {
    for (std::size_t i = 0; i < N; ++i) scene_parts::part(parent, std::string(names[i]), looks[i]).setActive(false);
}

}  // namespace

host::GameObject& MemberModel::build(host::GameObject& parent, std::string name, const Style& style) {
    host::GameObject& member = scene_parts::child(parent, std::move(name));
    addBones(member, style);
    addOutfits(member);
    if (style.crowdColor)
        scene_parts::part(member, "Crowd Disc",
                          {PrimitiveShape::Cylinder, *style.crowdColor, {0.0f, 0.02f, 0.0f}, crowdDiscScale});
    return member;
}

void MemberModel::addBones(host::GameObject& member, const Style& style) {
    host::GameObject& chest = chain(member, spineBones);
    host::GameObject& hand = chain(chest, rightArmBones);
    addWeapons(scene_parts::child(hand, std::string(holderName(style.weaponHolderPath))));
    host::GameObject& headHolder = chain(chest, headBones);
    scene_parts::part(*headHolder.parent(), "Face", faceLook);
    if (style.wearsHeadAccessories) addHeadAccessories(headHolder);
}

void MemberModel::addOutfits(host::GameObject& member) { addHidden(member, eraOutfitNames, era_look::outfits); }

void MemberModel::addWeapons(host::GameObject& holder) { addHidden(holder, eraWeaponNames, era_look::weapons); }

void MemberModel::addHeadAccessories(host::GameObject& holder) {
    addHidden(holder, headAccessoryNames, era_look::headAccessories);
}
