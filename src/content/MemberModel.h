#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "common/Color.h"
#include "content/FigureBuilder.h"
#include "host/core/GameObject.h"

// Builds one crowd member model: a low-poly figure (see FigureBuilder) whose shirt is in the crowd's colour, the bone
// chain with the weapon holder and the head holder at the paths the era switch looks for (the right arm swings on
// its bones), all seven outfits and weapons (and, for the player's members, all five head accessories), every one
// of them inactive until the era switch shows it. The model's origin is at its feet.
class MemberModel {
public:
    struct Style {
        std::string_view weaponHolderPath;  // the player's or the rivals' right-hand holder
        bool wearsHeadAccessories = false;
        std::optional<Color> crowdColor;  // the shirt, and a disc at the feet; a plain shirt and no disc without
        bool limp = false;                // arms and legs spread, for a fallen member
    };

    static host::GameObject& build(host::GameObject& parent, std::string name, const Style& style);

private:
    static FigureBuilder::Colors colorsOf(const Style& style);
    static void addBones(host::GameObject& member, const Style& style);
    static void addOutfits(host::GameObject& member, const Style& style);
    static void addWeapons(host::GameObject& holder);
    static void addHeadAccessories(host::GameObject& holder);
};
