#pragma once
#include "common/Color.h"
#include "host/core/GameObject.h"
#include "host/view/LimbJoint.h"

// Low-poly people from primitives, about 1.8 units tall with the origin at the feet, facing +z: hips and a torso,
// legs and arms that hang from joints the front end swings (see host::LimbJoint), hands, feet and a head. The shirt
// (torso and sleeves) carries the colour that tells the figure's side apart.
class FigureBuilder {
public:
    struct Colors {
        Color shirt;
        Color trousers;
        Color skin;
    };
    // Standing, or lying limp: arms and legs spread from the body.
    enum class Stance { Standing, Limp };

    static constexpr float shoulderHeight = 1.4f;
    static constexpr float headHeight = 1.66f;  // the centre of the head

    // Hips, torso and both legs under `root`.
    static void addBody(host::GameObject& root, const Colors& colors, Stance stance);
    // An arm hanging from a shoulder joint placed at `shoulder` under `parent`; returns the joint.
    static host::GameObject& addArm(host::GameObject& parent, host::LimbJoint::Limb side, Vec3 shoulder,
                                    const Colors& colors, Stance stance);
    // A sleeve and a hand on an arm whose hand sits at `hand` from the shoulder joint `joint`.
    static void addSleeve(host::GameObject& joint, Vec3 hand, const Colors& colors);
    // The whole figure with both arms and the head.
    static void build(host::GameObject& root, const Colors& colors, Stance stance);

    // The shoulder of one side, from the feet.
    static Vec3 shoulderOf(host::LimbJoint::Limb side);
};
