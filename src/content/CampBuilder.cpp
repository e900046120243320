/*
 * Turns a camp's kind into an object that can be broken and, separately, into the pieces left
 * behind. The intact look comes from kindLook, which mixes the kind's shapes with the tones of the
 * camp's gift; the broken look comes from the fixed lists in brokenParts. Both end in addParts,
 * which makes one child for each entry. Positions and sizes are shares of the object's box, so the
 * scale set in build gives them their real size. The broken template is passed in by the caller
 * and handed on to the Destructable.
 */
#include "content/CampBuilder.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "content/GameLayers.h"
#include "content/PartLook.h"
#include "content/SceneParts.h"
#include "crowds/Destructable.h"
#include "host/physics/BoxCollider.h"

namespace {

using host::PrimitiveShape;
using Kind = LevelLayout::CampKind;

// An entry that names a group has an empty look, since build reads just its name and draws the
// pieces from `groups`.
struct NamedPart {
    const char* name;
    PartLook look;
};

constexpr Color wood{0.45f, 0.3f, 0.15f};
constexpr Color ash{0.2f, 0.2f, 0.2f};
constexpr Color canvasCloth{0.78f, 0.7f, 0.52f};
constexpr Color straw{0.82f, 0.72f, 0.42f};

// Tones of a camp's gift: allies blue, years gold.
struct GiftTones {
    // Colours the largest surface that carries the gift: the tent's cover, the dummy's head or the
    // plain box.
    Color main;
    // Colours a small detail: the camp fire's gift flame or the tent's flag.
    Color accent;
};
constexpr GiftTones allyTones{{0.3f, 0.55f, 0.9f}, {0.35f, 0.8f, 1.0f}};
constexpr GiftTones yearTones{{0.85f, 0.62f, 0.18f}, {1.0f, 0.5f, 0.1f}};

// How one kind's intact object looks, drawn in the tones of its gift. Breaking hides the first visual children of
// a camp fire (2) and a tent (3), the first child of a dummy, and the own box of the others, so each kind's visuals
// are grouped into as many children. Places and sizes are shares of the object's box.
struct KindLook {
    // Multiplied by the camp's scale in build, which makes it the object's scale.
    Vec3 size;                                   // the box of the object at scale 1
    std::optional<Color> ownBox;                 // the colour of its own box, when that box is one of its visuals
    std::vector<NamedPart> parts;                // its visual children, in child order
    // Matched to `parts` by index, so it must be empty or hold at least as many entries as
    // `parts`.
    std::vector<std::vector<NamedPart>> groups;  // when given, the pieces of each visual child
};

constexpr Color flameOrange{1.0f, 0.45f, 0.08f};
constexpr Color flameYellow{1.0f, 0.85f, 0.25f};
constexpr Color stoneGrey{0.45f, 0.45f, 0.47f};
constexpr Color doorDark{0.2f, 0.14f, 0.1f};

// Plain leaves the switch and takes the return at the end, as would a kind without a case of its
// own.
KindLook kindLook(Kind kind, const GiftTones& tones) {
    switch (kind) {
        case Kind::CampFire:
            // Two groups keep the child count at two however many pieces are drawn. Heights run
            // from -0.5 at the ground to 0.5: the stones, centred at -0.47 and 0.06 thick, rest
            // exactly on the ground.
            return {
                {2.0f, 1.4f, 2.0f},
                std::nullopt,
                {{"Logs", {}}, {"Flame", {}}},
                {{{"Stones", {PrimitiveShape::Cylinder, stoneGrey, {0.0f, -0.47f, 0.0f}, {1.0f, 0.06f, 1.0f}}},
                  {"Log", {PrimitiveShape::Cube, wood, {0.0f, -0.4f, 0.0f}, {0.8f, 0.1f, 0.12f}, {0.0f, 30.0f, 0.0f}}},
                  {"Log", {PrimitiveShape::Cube, wood, {0.0f, -0.4f, 0.0f}, {0.8f, 0.1f, 0.12f}, {0.0f, -30.0f, 0.0f}}},
                  {"Log", {PrimitiveShape::Cube, wood, {0.0f, -0.36f, 0.0f}, {0.12f, 0.1f, 0.8f}}}},
                 {{"Outer Flame", {PrimitiveShape::Cone, flameOrange, {0.0f, -0.05f, 0.0f}, {0.55f, 0.62f, 0.55f}}},
                  {"Inner Flame", {PrimitiveShape::Cone, flameYellow, {0.05f, -0.12f, 0.04f}, {0.32f, 0.45f, 0.32f}}},
                  {"Gift Flame", {PrimitiveShape::Cone, tones.accent, {-0.14f, -0.2f, -0.1f}, {0.2f, 0.32f, 0.2f}}}}}};
        case Kind::Tent:
            // The three parts are themselves the three children to hide, so no groups are given.
            // Splitting one into more children would upset that count.
            return {{3.0f, 2.4f, 3.0f},
                    std::nullopt,
                    {{"Cover", {PrimitiveShape::Cone, tones.main, {0.0f, -0.05f, 0.0f}, {1.0f, 0.9f, 1.0f}}},
                     {"Door", {PrimitiveShape::Cube, doorDark, {0.0f, -0.34f, 0.36f}, {0.26f, 0.32f, 0.04f}}},
                     {"Flag", {PrimitiveShape::Cube, tones.accent, {0.06f, 0.47f, 0.0f}, {0.12f, 0.08f, 0.02f}}}},
                    {}};
        case Kind::Dummy:
            // One group holds all five pieces, so hiding the first child hides the whole dummy.
            // Shares may exceed 1: the arms' 1.6 of a box 0.8 wide makes them 1.28 long at scale
            // 1.
            return {{0.8f, 2.2f, 0.8f},
                    std::nullopt,
                    {{"Dummy", {}}},
                    {{{"Post", {PrimitiveShape::Cylinder, wood, {0.0f, -0.1f, 0.0f}, {0.16f, 0.8f, 0.16f}}},
                      {"Body", {PrimitiveShape::Cube, straw, {0.0f, 0.1f, 0.0f}, {0.6f, 0.32f, 0.5f}}},
                      {"Arms", {PrimitiveShape::Cube, wood, {0.0f, 0.18f, 0.0f}, {1.6f, 0.04f, 0.14f}}},
                      {"Head", {PrimitiveShape::Sphere, tones.main, {0.0f, 0.4f, 0.0f}, {0.6f, 0.2f, 0.6f}}},
                      {"Base", {PrimitiveShape::Cylinder, wood, {0.0f, -0.48f, 0.0f}, {0.8f, 0.04f, 0.8f}}}}}};
        case Kind::Plain: break;
    }
    // No children at all: the object's own box is the whole visual.
    return {{1.4f, 1.4f, 1.4f}, tones.main, {}, {}};
}

// The pieces a broken object leaves on the ground.
std::span<const NamedPart> brokenParts(Kind kind) {
    // The lists are static because the returned span only points at them; local arrays would be
    // gone after the return. None uses the gift tones, so one broken template per kind fits both
    // ally and year camps.
    static constexpr std::array<NamedPart, 3> campFire{{
        {"Ash", {PrimitiveShape::Cylinder, ash, {0.0f, -0.45f, 0.0f}, {1.0f, 0.1f, 1.0f}}},
        {"Log", {PrimitiveShape::Cube, wood, {0.3f, -0.42f, 0.1f}, {0.45f, 0.08f, 0.08f}}},
        {"Log", {PrimitiveShape::Cube, wood, {-0.25f, -0.42f, -0.2f}, {0.08f, 0.08f, 0.45f}}},
    }};
    static constexpr std::array<NamedPart, 2> tent{{
        {"Cover", {PrimitiveShape::Cube, canvasCloth, {0.0f, -0.46f, 0.0f}, {1.1f, 0.08f, 1.0f}}},
        {"Pole", {PrimitiveShape::Cube, wood, {0.2f, -0.42f, 0.3f}, {0.6f, 0.03f, 0.03f}}},
    }};
    // The dummy lies toppled along x, well outside its box: the body spans -0.2 to 2.0 and the
    // head is centred at 2.1, which at a width of 0.8 is 1.68 from the centre.
    static constexpr std::array<NamedPart, 3> dummy{{
        {"Stump", {PrimitiveShape::Cylinder, straw, {0.0f, -0.4f, 0.0f}, {1.0f, 0.2f, 1.0f}}},
        {"Body", {PrimitiveShape::Cube, straw, {0.9f, -0.45f, 0.0f}, {2.2f, 0.12f, 0.5f}}},
        {"Head", {PrimitiveShape::Sphere, straw, {2.1f, -0.43f, 0.0f}, {0.8f, 0.16f, 0.8f}}},
    }};
    static constexpr std::array<NamedPart, 3> plain{{
        {"Plank", {PrimitiveShape::Cube, wood, {0.2f, -0.45f, 0.1f}, {0.9f, 0.1f, 0.25f}}},
        {"Plank", {PrimitiveShape::Cube, wood, {-0.25f, -0.45f, -0.2f}, {0.25f, 0.1f, 0.9f}}},
        {"Plank", {PrimitiveShape::Cube, wood, {0.0f, -0.42f, 0.35f}, {0.7f, 0.12f, 0.2f}}},
    }};
    switch (kind) {
        case Kind::CampFire: return campFire;
        case Kind::Tent: return tent;
        case Kind::Dummy: return dummy;
        case Kind::Plain: break;
    }
    return plain;
}

void addParts(host::GameObject& object, std::span<const NamedPart> parts) {
    for (const NamedPart& part : parts) scene_parts::part(object, part.name, part.look);
}

// At most one of the three kind flags is set, and a plain camp leaves all of them false. They must
// agree with the child layout from kindLook, because breaking hides children by kind.
void addBreaking(host::GameObject& object, const LevelLayout::Camp& camp,
                 const host::Ref<host::GameObject>& brokenTemplate) {
    auto& collider = object.addComponent<host::BoxCollider>();
    collider.setTrigger(true);
    collider.setStatic(true);
    auto& destructable = object.addComponent<Destructable>();
    destructable.isAlly = camp.givesAllies;
    destructable.destroyedObject = brokenTemplate;
    destructable.isCampFire = camp.kind == Kind::CampFire;
    destructable.isTent = camp.kind == Kind::Tent;
    destructable.isDummy = camp.kind == Kind::Dummy;
}

}  // namespace

host::GameObject& CampBuilder::build(host::GameObject& parent, const LevelLayout::Camp& camp,
                                     const host::Ref<host::GameObject>& brokenTemplate) {
    const KindLook look = kindLook(camp.kind, camp.givesAllies ? allyTones : yearTones);
    const Vec3 size = look.size * camp.scale;
    // The box is centred on its object, so it is raised by half its height to stand on
    // camp.position. A camp fire at scale 2 is 2.8 high and its centre goes up by 1.4.
    host::GameObject& object =
        scene_parts::placedChild(parent, camp.givesAllies ? "Ally Camp" : "Year Camp",
                                 camp.position + Vec3{0.0f, size.y * 0.5f, 0.0f}, {0.0f, camp.yaw, 0.0f}, size);
    object.setTag("Destructable");
    object.setLayer(GameLayers::camp);
    // Drawn on the object itself rather than on a child, as breaking a plain camp hides the own
    // box.
    if (look.ownBox) scene_parts::show(object, PrimitiveShape::Cube, *look.ownBox);
    if (look.groups.empty()) {
        addParts(object, look.parts);
    } else {
        // Each group becomes a child without a placement of its own, so its pieces still use
        // shares of the whole object's box.
        for (std::size_t i = 0; i < look.parts.size(); ++i)
            addParts(scene_parts::child(object, look.parts[i].name), look.groups[i]);
    }
    addBreaking(object, camp, brokenTemplate);
    return object;
}

// The pieces get no size here; they stay in unit shares until a copy takes a camp's scale.
host::GameObject& CampBuilder::buildBroken(host::GameObject& parent, LevelLayout::CampKind kind) {
    // Indexed by the kind's numeric value, so the names must follow the order of CampKind, and a
    // new kind needs an entry here.
    static constexpr std::array<const char*, 4> names{"Broken Camp Fire", "Broken Tent", "Broken Dummy",
                                                      "Broken Crate"};
    host::GameObject& object = scene_parts::child(parent, names[static_cast<std::size_t>(kind)]);
    addParts(object, brokenParts(kind));
    return object;
}
