#pragma once
#include "content/UiParts.h"

// The interface's small pictures, each drawn from a few outlined shapes that fit a square rectangle.
enum class UiIcon { Gem, Coin, Speed, Damage, FireRate, Years, Sword, Shovel, Shuriken, Rifle };

class UiIcons {
public:
    // A rectangle named `name` at `place` holding the picture of `icon`; it draws nothing itself.
    static host::GameObject& add(host::GameObject& parent, std::string name, const ui_parts::Place& place, UiIcon icon);

private:
    // One shape of a picture, drawn upright: its centre and size as fractions of the picture (the size before it
    // is turned), turned by `angle` degrees anticlockwise from pointing up.
    struct Stroke {
        host::Image::Shape shape;
        Vec2 centre;
        Vec2 size;
        Color color;
        float angle = 0.0f;
    };

    static void draw(host::GameObject& picture, Vec2 size, std::initializer_list<Stroke> strokes);
    static void drawPicture(host::GameObject& picture, Vec2 size, UiIcon icon);
};
