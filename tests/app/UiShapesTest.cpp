#include <gtest/gtest.h>

#include <algorithm>

#include "app/UiShapes.h"

namespace {

using Shape = host::Image::Shape;

struct Extent {
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
};

Extent extentOf(const std::vector<UiShapes::Piece>& pieces) {
    Extent e;
    for (const UiShapes::Piece& piece : pieces)
        for (const Vec2 corner : piece) {
            e.left = std::min(e.left, corner.x);
            e.bottom = std::min(e.bottom, corner.y);
            e.right = std::max(e.right, corner.x);
            e.top = std::max(e.top, corner.y);
        }
    return e;
}

// Twice the signed area: positive for corners in anticlockwise order.
float turning(const UiShapes::Piece& piece) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const Vec2 a = piece[i];
        const Vec2 b = piece[(i + 1) % piece.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

// Every shape fills its rectangle to its edges in convex anticlockwise pieces, and grown by a width it reaches that
// far past each edge (its sharp corners a little farther, never more than twice the width).
TEST(UiShapesTest, EveryShapeFitsItsRectangleAndItsOutlineLiesOutsideIt) {
    const host::Rect rect{100, 200, 60, 40};
    for (const Shape shape :
         {Shape::Rectangle, Shape::Disc, Shape::Ring, Shape::Triangle, Shape::Diamond, Shape::Arrow, Shape::Chevron}) {
        SCOPED_TRACE(static_cast<int>(shape));
        const auto pieces = UiShapes::pieces(shape, rect);
        for (const UiShapes::Piece& piece : pieces) EXPECT_GT(turning(piece), 0.0f);
        const Extent fitted = extentOf(pieces);
        EXPECT_NEAR(fitted.left, 100.0f, 0.5f);
        EXPECT_NEAR(fitted.right, 160.0f, 0.5f);
        EXPECT_NEAR(fitted.bottom, 200.0f, 0.5f);
        EXPECT_NEAR(fitted.top, 240.0f, 0.5f);
        const Extent grown = extentOf(UiShapes::pieces(shape, rect, 4.0f));
        for (const float past : {fitted.left - grown.left, grown.right - fitted.right, fitted.bottom - grown.bottom,
                                 grown.top - fitted.top}) {
            EXPECT_GE(past, 3.9f);
            EXPECT_LE(past, 8.1f);
        }
    }
}

// Shapes point along the rectangle's x axis: an arrow's tip is the middle of its right edge.
TEST(UiShapesTest, AnArrowPointsAlongItsRectangle) {
    const auto pieces = UiShapes::pieces(Shape::Arrow, {0, 0, 100, 50});
    bool tipFound = false;
    for (const UiShapes::Piece& piece : pieces)
        for (const Vec2 corner : piece) tipFound |= corner.x == 100.0f && corner.y == 25.0f;
    EXPECT_TRUE(tipFound);
}

}  // namespace
