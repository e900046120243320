#pragma once

namespace host {

// The built-in meshes a MeshRenderer can draw, centred on their object, in object units before its scale:
// Cube 1 x 1 x 1; Sphere 1 across; Capsule 1 across and 2 tall along y (half-sphere ends); Cylinder 1 across and
// 2 tall along y; Plane 10 x 10 in the x-z plane, facing +y; Cone 1 across at its base and 1 tall, pointing +y;
// Gem a faceted cut stone 1 across and 1 tall (a flat top, the point down); CheckerEven and CheckerOdd the two
// halves of a 1 x 1 square in the x-z plane facing +y, cut into 4 x 4 cells: the cells whose row and column add up
// to an even number, and the others (one object showing both in two colours is a patch of tiled floor).
enum class PrimitiveShape { Cube, Sphere, Capsule, Cylinder, Plane, Cone, Gem, CheckerEven, CheckerOdd };

}  // namespace host
