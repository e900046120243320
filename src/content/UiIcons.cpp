/*
 * Draws the interface's icons from simple outlined shapes instead of image files. A call to add
 * makes an empty rectangle, drawPicture picks the list of strokes for the icon, and draw turns
 * each stroke into a child image. Strokes are given as fractions of the picture and converted to
 * pixels once, from the size in the caller's Place, so resizing the rectangle later does not
 * rescale them.
 */
#include "content/UiIcons.h"

#include "content/UiColors.h"

namespace {

using Shape = host::Image::Shape;

constexpr Color gemLight{0.6f, 1.0f, 0.92f};
constexpr Color gold{1.0f, 0.8f, 0.15f};
constexpr Color darkGold{0.8f, 0.55f, 0.05f};
constexpr Color speedYellow{1.0f, 0.9f, 0.2f};
constexpr Color damageRed{0.95f, 0.25f, 0.2f};
constexpr Color fireOrange{1.0f, 0.6f, 0.15f};
constexpr Color steel{0.8f, 0.83f, 0.88f};
constexpr Color wood{0.6f, 0.4f, 0.2f};
constexpr Color gunMetal{0.35f, 0.37f, 0.42f};
// The same for every picture size, so outlines weigh more on small icons: 3 pixels are a twentieth
// of a 60-pixel icon.
constexpr float strokeOutline = 3.0f;  // pixels

}  // namespace

host::GameObject& UiIcons::add(host::GameObject& parent, std::string name, const ui_parts::Place& place, UiIcon icon) {
    host::GameObject& picture = ui_parts::rect(parent, std::move(name), place);
    drawPicture(picture, place.size, icon);
    return picture;
}

void UiIcons::draw(host::GameObject& picture, Vec2 size, std::initializer_list<Stroke> strokes) {
    // Shapes point along their rectangle's x axis: an upright stroke is one lying on its side, turned a quarter.
    int index = 0;
    for (const Stroke& stroke : strokes) {
        // Width and height swap places because the shape is turned a quarter afterwards. In a 60 x
        // 60 picture the gem's diamond of {0.8, 0.95} becomes a rectangle 57 long and 48 high,
        // which after the turn stands 48 wide and 57 tall. The explicit middle pivot makes the
        // offset point at the stroke's centre and keeps that centre still during the turn; left
        // out, the pivot would fall back to the anchor, the bottom-left corner.
        const ui_parts::Place place{{0.0f, 0.0f},
                                    {stroke.centre.x * size.x, stroke.centre.y * size.y},
                                    {stroke.size.y * size.y, stroke.size.x * size.x},
                                    {0.5f, 0.5f}};
        host::Image& shape =
            ui_parts::shape(picture, "Stroke " + std::to_string(++index), place, stroke.shape, stroke.color);
        ui_parts::outline(shape, ui_colors::outline, strokeOutline);
        // Lets taps reach the control that the picture lies on.
        shape.raycastTarget = false;
        shape.gameObject().transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f + stroke.angle});
    }
}

void UiIcons::drawPicture(host::GameObject& picture, Vec2 size, UiIcon icon) {
    // There is no default case: a new UiIcon needs its own case here, or its rectangle stays
    // empty.
    switch (icon) {
        case UiIcon::Gem:
            return draw(picture, size,
                        {{Shape::Diamond, {0.5f, 0.5f}, {0.8f, 0.95f}, ui_colors::gem},
                         {Shape::Triangle, {0.5f, 0.72f}, {0.4f, 0.3f}, gemLight}});
        case UiIcon::Coin:
            return draw(
                picture, size,
                {{Shape::Disc, {0.5f, 0.5f}, {0.9f, 0.9f}, gold}, {Shape::Ring, {0.5f, 0.5f}, {0.6f, 0.6f}, darkGold}});
        case UiIcon::Speed:
            // The angle of -90 cancels the quarter turn in draw, so both chevrons point right,
            // along the x axis.
            return draw(picture, size,
                        {{Shape::Chevron, {0.33f, 0.5f}, {0.8f, 0.5f}, speedYellow, -90.0f},
                         {Shape::Chevron, {0.67f, 0.5f}, {0.8f, 0.5f}, speedYellow, -90.0f}});
        case UiIcon::Damage:  // a burst
            // One triangle points up and one down, their centres 0.16 of the height apart, so they
            // overlap into a six-pointed star.
            return draw(picture, size,
                        {{Shape::Triangle, {0.5f, 0.58f}, {0.85f, 0.75f}, damageRed},
                         {Shape::Triangle, {0.5f, 0.42f}, {0.85f, 0.75f}, damageRed, 180.0f}});
        case UiIcon::FireRate:  // three shots
            return draw(picture, size,
                        {{Shape::Arrow, {0.2f, 0.5f}, {0.26f, 0.8f}, fireOrange},
                         {Shape::Arrow, {0.5f, 0.5f}, {0.26f, 0.8f}, fireOrange},
                         {Shape::Arrow, {0.8f, 0.5f}, {0.26f, 0.8f}, fireOrange}});
        case UiIcon::Years:  // an hourglass
            // The lower triangle spans heights 0.09 to 0.51 and the upturned one 0.49 to 0.91, so
            // the tips just overlap at the waist.
            return draw(picture, size,
                        {{Shape::Triangle, {0.5f, 0.3f}, {0.7f, 0.42f}, gold},
                         {Shape::Triangle, {0.5f, 0.7f}, {0.7f, 0.42f}, gold, 180.0f}});
        case UiIcon::Sword:
            return draw(picture, size,
                        {{Shape::Arrow, {0.55f, 0.58f}, {0.2f, 0.75f}, steel, -45.0f},
                         {Shape::Rectangle, {0.3f, 0.32f}, {0.42f, 0.1f}, wood, 45.0f},
                         {Shape::Rectangle, {0.22f, 0.22f}, {0.1f, 0.26f}, wood, 45.0f}});
        case UiIcon::Shovel:
            return draw(picture, size,
                        {{Shape::Rectangle, {0.58f, 0.58f}, {0.1f, 0.7f}, wood, -45.0f},
                         {Shape::Diamond, {0.26f, 0.26f}, {0.34f, 0.46f}, steel, -45.0f}});
        case UiIcon::Shuriken:
            return draw(picture, size,
                        {{Shape::Diamond, {0.5f, 0.5f}, {0.3f, 0.95f}, steel, 20.0f},
                         {Shape::Diamond, {0.5f, 0.5f}, {0.95f, 0.3f}, steel, 20.0f},
                         {Shape::Disc, {0.5f, 0.5f}, {0.16f, 0.16f}, gunMetal}});
        case UiIcon::Rifle:
            return draw(picture, size,
                        {{Shape::Rectangle, {0.55f, 0.6f}, {0.85f, 0.12f}, gunMetal, 30.0f},
                         {Shape::Rectangle, {0.25f, 0.35f}, {0.3f, 0.2f}, wood, 30.0f}});
    }
}
