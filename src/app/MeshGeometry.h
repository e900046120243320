#pragma once
#include <cstdint>
#include <vector>

#include "common/Vec3.h"
#include "host/view/PrimitiveShape.h"

// The triangles of a primitive shape in object units (sizes as PrimitiveShape lists them), with outward normals.
// Triangles wind counter-clockwise seen from outside in a right-handed frame; the world's left-handed axes make
// them clockwise on screen, which the renderer takes as the front face. Round shapes come in two levels of detail,
// the coarse one for shapes that are small on screen.
struct MeshGeometry {
    enum class Detail { Fine, Coarse };

    struct Vertex {
        Vec3 position;
        Vec3 normal;
    };

    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;

    static MeshGeometry of(host::PrimitiveShape shape, Detail detail = Detail::Fine);
    // A square of side 1 in the x-z plane facing +y (shadow blobs).
    static MeshGeometry unitSquare();
};
