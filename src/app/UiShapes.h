#pragma once
#include <vector>

#include "common/Vec2.h"
#include "host/base/Rect.h"
#include "host/ui/Image.h"

// The outlines of the UI's image shapes, as convex pieces whose union is the shape, fitted to a rectangle and
// pointing along its x axis (to the right while unturned, the direction of a UI angle of 0). A piece grown by a width
// is the same piece with every edge moved that far outwards, so the grown pieces of a shape, drawn under it, give it an
// outline of that width.
class UiShapes {
public:
    using Piece = std::vector<Vec2>;  // corners anticlockwise

    // The pieces of `shape` over `rect`, each grown by `grow` pixels (0: the shape itself).
    static std::vector<Piece> pieces(host::Image::Shape shape, host::Rect rect, float grow = 0.0f);

private:
    // The pieces in the unit square, before they are fitted to a rectangle.
    static const std::vector<Piece>& unitPieces(host::Image::Shape shape);
    static Piece grown(const Piece& piece, float width);
};
