/*
 * Builds and combines affine maps of the screen plane: about makes one rectangle's turn, after
 * chains it under another.
 */
#include "app/UiPlacement.h"

namespace {

Vec2 flat(Vec3 v) { return {v.x, v.y}; }

}  // namespace

UiPlacement UiPlacement::about(Vec2 pivot, Quat rotation, Vec3 scale) {
    UiPlacement turn;
    turn.xAxis = flat(rotation * Vec3{scale.x, 0.0f, 0.0f});
    turn.yAxis = flat(rotation * Vec3{0.0f, scale.y, 0.0f});
    // The offset keeps the pivot in place: (10, 0) turned by 90 degrees lands on (0, 10), so the
    // offset is (10, -10).
    turn.offset = pivot - (turn.xAxis * pivot.x + turn.yAxis * pivot.y);
    return turn;
}

UiPlacement UiPlacement::after(const UiPlacement& inner) const {
    UiPlacement combined;
    combined.xAxis = xAxis * inner.xAxis.x + yAxis * inner.xAxis.y;
    combined.yAxis = xAxis * inner.yAxis.x + yAxis * inner.yAxis.y;
    combined.offset = apply(inner.offset);
    return combined;
}

std::array<Vec2, 4> UiPlacement::corners(host::Rect rect) const {
    return {apply({rect.x, rect.y}), apply({rect.x + rect.width, rect.y}),
            apply({rect.x + rect.width, rect.y + rect.height}), apply({rect.x, rect.y + rect.height})};
}
