#pragma once
#include "common/Vec2.h"
#include "host/base/Margins.h"

namespace host {

// An axis-aligned rectangle in pixels: (x, y) is its bottom-left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vec2 min() const { return {x, y}; }
    Vec2 size() const { return {width, height}; }

    // Left and bottom edges belong to the rectangle, right and top edges to its neighbours.
    bool contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    Rect grownBy(Margins m) const {
        return {x - m.left, y - m.bottom, width + m.left + m.right, height + m.bottom + m.top};
    }
    Rect movedBy(Vec2 offset) const { return {x + offset.x, y + offset.y, width, height}; }

    bool operator==(const Rect&) const = default;
};

}  // namespace host
