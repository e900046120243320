#pragma once
#include "common/Color.h"
#include "common/Vec3.h"
#include "host/view/PrimitiveShape.h"

// How one visible part of a model looks and where it sits in its parent: a primitive in a colour, placed by a
// local position, its size in world units under an unscaled parent (whatever the primitive's own size), and Euler
// angles (degrees).
struct PartLook {
    host::PrimitiveShape shape = host::PrimitiveShape::Cube;
    Color color;
    Vec3 position;
    Vec3 size = Vec3::one();
    Vec3 euler;

    constexpr PartLook() = default;
    constexpr PartLook(host::PrimitiveShape partShape, Color partColor, Vec3 localPosition, Vec3 partSize,
                       Vec3 localEuler = {})
        : shape(partShape), color(partColor), position(localPosition), size(partSize), euler(localEuler) {}
};
