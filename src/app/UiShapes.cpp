#include "app/UiShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

using Piece = UiShapes::Piece;
using Shape = host::Image::Shape;

constexpr int circleCorners = 32;
constexpr float ringInnerRadius = 0.4f;  // of the ring's width; the outer radius is 0.5
constexpr float longestMiter = 2.0f;     // a grown corner moves at most this many widths

Vec2 onCircle(int corner, float radius) {
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(corner) / circleCorners;
    return {0.5f + radius * std::cos(angle), 0.5f + radius * std::sin(angle)};
}

std::vector<Piece> disc() {
    Piece round;
    for (int corner = 0; corner < circleCorners; ++corner) round.push_back(onCircle(corner, 0.5f));
    return {round};
}

std::vector<Piece> ring() {
    std::vector<Piece> segments;
    for (int corner = 0; corner < circleCorners; ++corner)
        segments.push_back({onCircle(corner, ringInnerRadius), onCircle(corner, 0.5f), onCircle(corner + 1, 0.5f),
                            onCircle(corner + 1, ringInnerRadius)});
    return segments;
}

// The shapes drawn pointing up the unit square.
std::vector<Piece> upwardPieces(Shape shape) {
    switch (shape) {
        case Shape::Rectangle: return {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
        case Shape::Disc: return disc();
        case Shape::Ring: return ring();
        case Shape::Triangle: return {{{0, 0}, {1, 0}, {0.5f, 1}}};
        case Shape::Diamond: return {{{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}}};
        case Shape::Arrow:  // a head on a shaft
            return {{{0, 0.45f}, {1, 0.45f}, {0.5f, 1}}, {{0.3f, 0}, {0.7f, 0}, {0.7f, 0.5f}, {0.3f, 0.5f}}};
        case Shape::Chevron:  // two arms meeting at the top
            return {{{0, 0}, {0.5f, 0.42f}, {0.5f, 1}, {0, 0.58f}}, {{0.5f, 0.42f}, {1, 0}, {1, 0.58f}, {0.5f, 1}}};
    }
    return {};
}

// The shapes turned a quarter clockwise, so that they point along +x, the direction of a UI angle of 0.
std::vector<Piece> shapePieces(Shape shape) {
    std::vector<Piece> pieces = upwardPieces(shape);
    for (Piece& piece : pieces)
        for (Vec2& corner : piece) corner = {corner.y, 1.0f - corner.x};
    return pieces;
}

Vec2 outwardNormal(Vec2 from, Vec2 to) { return Vec2{to.y - from.y, from.x - to.x}.normalized(); }

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

}  // namespace

const std::vector<Piece>& UiShapes::unitPieces(Shape shape) {
    static const std::array<std::vector<Piece>, 7> all{shapePieces(Shape::Rectangle), shapePieces(Shape::Disc),
                                                       shapePieces(Shape::Ring),      shapePieces(Shape::Triangle),
                                                       shapePieces(Shape::Diamond),   shapePieces(Shape::Arrow),
                                                       shapePieces(Shape::Chevron)};
    return all[static_cast<std::size_t>(shape)];
}

std::vector<Piece> UiShapes::pieces(Shape shape, host::Rect rect, float grow) {
    std::vector<Piece> fitted;
    for (const Piece& unit : unitPieces(shape)) {
        Piece piece;
        for (Vec2 corner : unit) piece.push_back({rect.x + corner.x * rect.width, rect.y + corner.y * rect.height});
        fitted.push_back(grow > 0.0f ? grown(piece, grow) : piece);
    }
    return fitted;
}

// Each corner moves along the mean of its two edges' outward normals, by the miter length that moves both edges
// `width` outwards (held to a little more than the width at sharp corners, which blunts their points).
Piece UiShapes::grown(const Piece& piece, float width) {
    const std::size_t count = piece.size();
    Piece moved(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = piece[(i + count - 1) % count];
        const Vec2 corner = piece[i];
        const Vec2 after = piece[(i + 1) % count];
        const Vec2 first = outwardNormal(before, corner);
        const Vec2 second = outwardNormal(corner, after);
        const float miter =
            std::min(width * std::sqrt(2.0f / std::max(1.0f + dot(first, second), 1e-3f)), width * longestMiter);
        moved[i] = corner + (first + second).normalized() * miter;
    }
    return moved;
}
