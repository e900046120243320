#pragma once
#include <array>

#include "common/Quat.h"
#include "common/Vec2.h"
#include "common/Vec3.h"
#include "host/base/Rect.h"

// Where a UI item is drawn: a map of the screen plane from where the rectangles lay it out, unturned, to where it
// shows. It gathers the turns and scalings of the item's rectangle and of the rectangles above it, each about its
// own pivot, as an orthographic view of the overlay shows them. Identity for an item without any.
struct UiPlacement {
    Vec2 xAxis{1.0f, 0.0f};  // where the unit steps along x and y go
    Vec2 yAxis{0.0f, 1.0f};
    Vec2 offset;  // where the origin goes

    // A rectangle's own turn and scale about its pivot (a screen point): its local rotation and scale seen along
    // the screen's normal, so a positive z angle turns it anticlockwise.
    static UiPlacement about(Vec2 pivot, Quat rotation, Vec3 scale);

    bool isIdentity() const { return xAxis == Vec2{1.0f, 0.0f} && yAxis == Vec2{0.0f, 1.0f} && offset == Vec2::zero(); }
    Vec2 apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + offset; }
    // This placement after `inner`: inner's map first.
    UiPlacement after(const UiPlacement& inner) const;
    // The corners of a laid-out rectangle where they are drawn: bottom-left, bottom-right, top-right, top-left.
    std::array<Vec2, 4> corners(host::Rect rect) const;
};
