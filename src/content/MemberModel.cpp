/*
 * Assembles a crowd member from primitive shapes hung on a chain of named bones. build adds the
 * body first, then the bones with arms, face and weapon holder, then one outfit per era, and last
 * a coloured disc at the feet if the style has a crowd colour. Weapons, outfits and head
 * accessories are all created up front and switched off, so changing era needs only activation.
 * The style decides the colours, the limp or standing stance, the holder's name and whether head
 * accessories replace hats.
 */
#include "content/MemberModel.h"

#include <array>

#include "common/EraTable.h"
#include "common/MemberPaths.h"
#include "content/CrowdColors.h"
#include "content/EraLook.h"
#include "content/SceneParts.h"
#include "host/view/LimbJoint.h"

namespace {

using host::PrimitiveShape;

// Where each bone sits in its parent bone, in world units, for a member about 1.8 units tall.
struct Bone {
    std::string_view name;
    Vec3 position;
};
// Each position is an offset from the bone before it, so the heights add up: 0.9 + 3 * 0.12 puts
// the last spine bone, which carries arms and head, at 1.26.
constexpr std::array<Bone, 5> spineBones{{{"Armature", {0.0f, 0.0f, 0.0f}},
                                          {"mixamorig:Hips", {0.0f, 0.9f, 0.0f}},
                                          {"mixamorig:Spine", {0.0f, 0.12f, 0.0f}},
                                          {"mixamorig:Spine1", {0.0f, 0.12f, 0.0f}},
                                          {"mixamorig:Spine2", {0.0f, 0.12f, 0.0f}}}};
// The last two offsets must add up to rightHandReach (0.08 + 0.02, -0.25 - 0.2, 0.05 + 0.12);
// change them together, or the sleeve no longer ends at the hand.
constexpr std::array<Bone, 4> rightArmBones{{{"mixamorig:RightShoulder", {0.12f, 0.12f, 0.0f}},
                                             {"mixamorig:RightArm", {0.1f, 0.0f, 0.0f}},
                                             {"mixamorig:RightForeArm", {0.08f, -0.25f, 0.05f}},
                                             {"mixamorig:RightHand", {0.02f, -0.2f, 0.12f}}}};
constexpr std::array<Bone, 3> headBones{{{"mixamorig:Neck", {0.0f, 0.18f, 0.0f}},
                                         {"mixamorig:Head", {0.0f, 0.18f, 0.0f}},
                                         {"Head_Accessories", {0.0f, 0.14f, 0.0f}}}};

constexpr PartLook faceLook{PrimitiveShape::Sphere, crowd_colors::skin, {0.0f, 0.04f, 0.0f}, {0.4f, 0.4f, 0.4f}};
constexpr Vec3 crowdDiscScale{0.75f, 0.03f, 0.75f};
constexpr Color plainShirt{0.62f, 0.6f, 0.56f};
// From the right arm's shoulder bone to its hand bone, as the bone chain places them.
constexpr Vec3 rightHandReach{0.1f, -0.45f, 0.17f};
constexpr Vec3 limpRightArmDegrees{-20.0f, 0.0f, 75.0f};

// Nests each bone in the one before it and returns the innermost, to which the caller attaches the
// next chain or part.
template <std::size_t N>
host::GameObject& chain(host::GameObject& from, const std::array<Bone, N>& bones) {
    host::GameObject* at = &from;
    for (const Bone& bone : bones) at = &scene_parts::placedChild(*at, std::string(bone.name), bone.position);
    return *at;
}

// The last name of a holder path: "Weapons" or "EnemyWeapons".
std::string_view holderName(std::string_view holderPath) { return holderPath.substr(holderPath.rfind('/') + 1); }

// Names and looks pair up by index; the shared N makes arrays of different lengths fail to
// compile.
template <std::size_t N>
void addHidden(host::GameObject& parent, const std::array<std::string_view, N>& names,
               const std::array<PartLook, N>& looks) {
    for (std::size_t i = 0; i < N; ++i) scene_parts::part(parent, std::string(names[i]), looks[i]).setActive(false);
}

Color darker(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

}  // namespace

host::GameObject& MemberModel::build(host::GameObject& parent, std::string name, const Style& style) {
    host::GameObject& member = scene_parts::child(parent, std::move(name));
    FigureBuilder::addBody(member, colorsOf(style),
                           style.limp ? FigureBuilder::Stance::Limp : FigureBuilder::Stance::Standing);
    addBones(member, style);
    addOutfits(member, style);
    if (style.crowdColor)
        scene_parts::part(member, "Crowd Disc",
                          {PrimitiveShape::Cylinder, *style.crowdColor, {0.0f, 0.02f, 0.0f}, crowdDiscScale});
    return member;
}

FigureBuilder::Colors MemberModel::colorsOf(const Style& style) {
    // A member without a crowd colour wears the plain shirt; the second colour is the shirt's at
    // half brightness, so 0.62 red becomes 0.31.
    const Color shirt = style.crowdColor.value_or(plainShirt);
    return {shirt, darker(shirt, 0.5f), crowd_colors::skin};
}

void MemberModel::addBones(host::GameObject& member, const Style& style) {
    using Limb = host::LimbJoint::Limb;
    const FigureBuilder::Colors colors = colorsOf(style);
    const auto stance = style.limp ? FigureBuilder::Stance::Limp : FigureBuilder::Stance::Standing;
    host::GameObject& chest = chain(member, spineBones);
    // The left shoulder mirrors the right arm's bone.
    const Vec3 leftShoulder{-(rightArmBones[0].position.x + rightArmBones[1].position.x), rightArmBones[0].position.y,
                            0.0f};
    // The left arm has no bone chain: its shoulder sits at x = -(0.12 + 0.1) = -0.22, opposite the
    // "mixamorig:RightArm" bone.
    FigureBuilder::addArm(chest, Limb::LeftArm, leftShoulder, colors, stance);
    host::GameObject& hand = chain(chest, rightArmBones);
    // Two steps up from the hand, past the forearm, is "mixamorig:RightArm". A bone added or
    // removed between them would put the joint, the limp turn and the sleeve on the wrong object.
    host::GameObject& rightArm = *hand.parent()->parent();
    rightArm.addComponent<host::LimbJoint>().limb = Limb::RightArm;
    if (style.limp) rightArm.transform().setLocalEulerAngles(limpRightArmDegrees);
    FigureBuilder::addSleeve(rightArm, rightHandReach, colors);
    // The holder takes the last name of the style's path; a path without a slash is used whole,
    // because npos + 1 wraps to 0.
    addWeapons(scene_parts::child(hand, std::string(holderName(style.weaponHolderPath))));
    host::GameObject& headHolder = chain(chest, headBones);
    // The face hangs on the head bone, the parent of the accessory holder, so it is there whether
    // or not accessories are added.
    scene_parts::part(*headHolder.parent(), "Face", faceLook);
    if (style.wearsHeadAccessories) addHeadAccessories(headHolder);
}

void MemberModel::addOutfits(host::GameObject& member, const Style& style) {
    for (std::size_t era = 0; era < era_look::outfits.size(); ++era) {
        host::GameObject& outfit = scene_parts::child(member, std::string(eraOutfitNames[era]));
        // Hats are left out for a member with head accessories, so that the two never share the
        // head.
        for (const era_look::OutfitPiece& piece : era_look::outfits[era])
            if (!(piece.isHat && style.wearsHeadAccessories))
                scene_parts::part(outfit, std::string(piece.name), piece.look);
        outfit.setActive(false);
    }
}

void MemberModel::addWeapons(host::GameObject& holder) { addHidden(holder, eraWeaponNames, era_look::weapons); }

void MemberModel::addHeadAccessories(host::GameObject& holder) {
    addHidden(holder, headAccessoryNames, era_look::headAccessories);
}
