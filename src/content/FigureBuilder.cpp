/*
 * Builds a low-poly person out of primitive parts attached under a root object. Legs and arms each
 * hang from a joint object placed at the hip or shoulder, so their parts are positioned relative
 * to that joint and turn with it. A full build runs body, arms, then head, and an arm hands its
 * joint on to the sleeve step. Nothing is kept between calls: colours and stance are passed down
 * each time.
 */
#include "content/FigureBuilder.h"

#include <cmath>
#include <numbers>

#include "content/PartLook.h"
#include "content/SceneParts.h"

namespace {

using host::PrimitiveShape;
using Limb = host::LimbJoint::Limb;

constexpr float hipHeight = 0.9f;
constexpr float hipSpread = 0.11f;
constexpr float shoulderSpread = 0.29f;
constexpr float legLength = 0.84f;
constexpr Vec3 limpLegDegrees{0.0f, 0.0f, 16.0f};
constexpr Vec3 limpArmDegrees{-20.0f, 0.0f, 75.0f};
constexpr float radiansToDegrees = 180.0f / std::numbers::pi_v<float>;

// Scales the colour channels but keeps alpha, so a factor below 1 darkens without making the part
// transparent.
Color shaded(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

// Mirrors a value across x = 0: a hip spread of 0.11 becomes -0.11 on the left and 0.11 on the
// right.
float sideSign(Limb side) { return side == Limb::LeftLeg || side == Limb::LeftArm ? -1.0f : 1.0f; }

host::GameObject& joint(host::GameObject& parent, const char* name, Limb limb, Vec3 at, Vec3 euler) {
    host::GameObject& object = scene_parts::placedChild(parent, name, at, euler);
    object.addComponent<host::LimbJoint>().limb = limb;
    return object;
}

void addLeg(host::GameObject& root, Limb side, const FigureBuilder::Colors& colors, FigureBuilder::Stance stance) {
    const float sign = sideSign(side);
    // Scaling the whole vector mirrors the legs correctly only because its x is zero; a forward
    // tilt here would point opposite ways on the two sides.
    const Vec3 spread = stance == FigureBuilder::Stance::Limp ? limpLegDegrees * sign : Vec3{};
    host::GameObject& hip =
        joint(root, sign < 0.0f ? "Left Leg" : "Right Leg", side, {hipSpread * sign, hipHeight, 0.0f}, spread);
    scene_parts::part(
        hip, "Thigh",
        {PrimitiveShape::Cube, colors.trousers, {0.0f, -legLength * 0.5f, 0.0f}, {0.16f, legLength, 0.18f}});
    scene_parts::part(hip, "Foot",
                      {PrimitiveShape::Cube,
                       shaded(colors.trousers, 0.45f),
                       {0.0f, -legLength + 0.04f, 0.05f},
                       {0.17f, 0.09f, 0.28f}});
}

}  // namespace

void FigureBuilder::addBody(host::GameObject& root, const Colors& colors, Stance stance) {
    scene_parts::part(root, "Hips", {PrimitiveShape::Cube, colors.trousers, {0.0f, 0.98f, 0.0f}, {0.4f, 0.2f, 0.26f}});
    scene_parts::part(root, "Torso", {PrimitiveShape::Cube, colors.shirt, {0.0f, 1.24f, 0.0f}, {0.46f, 0.44f, 0.28f}});
    addLeg(root, Limb::LeftLeg, colors, stance);
    addLeg(root, Limb::RightLeg, colors, stance);
}

Vec3 FigureBuilder::shoulderOf(Limb side) { return {shoulderSpread * sideSign(side), shoulderHeight, 0.0f}; }

host::GameObject& FigureBuilder::addArm(host::GameObject& parent, Limb side, Vec3 shoulder, const Colors& colors,
                                        Stance stance) {
    // Only z is mirrored, so limp arms share the x tilt: (-20, 0, -75) on the left, (-20, 0, 75)
    // on the right.
    const Vec3 spread = stance == Stance::Limp ? Vec3{limpArmDegrees.x, 0.0f, limpArmDegrees.z * sideSign(side)}
                                               : Vec3{0.0f, 0.0f, 5.0f * sideSign(side)};
    host::GameObject& arm = joint(parent, side == Limb::LeftArm ? "Left Arm" : "Right Arm", side, shoulder, spread);
    addSleeve(arm, {0.0f, -0.52f, 0.0f}, colors);
    return arm;
}

void FigureBuilder::addSleeve(host::GameObject& joint, Vec3 hand, const Colors& colors) {
    const float length = hand.length();
    // Tilted from hanging straight down toward the hand: forward about x, sideways about z.
    const Vec3 tilt{-std::atan2(hand.z, -hand.y) * radiansToDegrees, 0.0f,
                    std::atan2(hand.x, -hand.y) * radiansToDegrees};
    // Centred at 45% of the way with 90% of the length, the sleeve starts at the joint and stops
    // short of the hand's centre. For a hand at (0, -0.52, 0) it is 0.468 long, centred 0.234
    // below the shoulder.
    scene_parts::part(joint, "Sleeve",
                      {PrimitiveShape::Cube, colors.shirt, hand * 0.45f, {0.13f, length * 0.9f, 0.13f}, tilt});
    scene_parts::part(joint, "Hand", {PrimitiveShape::Cube, colors.skin, hand, {0.11f, 0.12f, 0.11f}});
}

void FigureBuilder::build(host::GameObject& root, const Colors& colors, Stance stance) {
    addBody(root, colors, stance);
    addArm(root, Limb::LeftArm, shoulderOf(Limb::LeftArm), colors, stance);
    addArm(root, Limb::RightArm, shoulderOf(Limb::RightArm), colors, stance);
    scene_parts::part(root, "Head",
                      {PrimitiveShape::Sphere, colors.skin, {0.0f, headHeight, 0.0f}, {0.4f, 0.4f, 0.4f}});
}
