#pragma once
#include "common/Quat.h"
#include "common/Vec3.h"

#include <vector>

namespace host {

// The triangles a navigation mesh is built from: ground that agents walk on and obstacles they must go round.
// Both share one vertex list; every three indices make one triangle.
class NavMeshGeometry {
public:
    // A box placed in the world: its centre, its rotation and half its size along each of its own axes.
    struct Box {
        Vec3 center;
        Quat rotation;
        Vec3 halfExtents;
    };

    // Adds a box whose upward faces (when not steeper than the mesh's slope limit) can be walked on.
    void addGround(const Box& box);
    // Adds a box that blocks agents wherever it stands, however low it is.
    void addObstacle(const Box& box);

    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<int>& groundIndices() const { return groundIndices_; }
    const std::vector<int>& obstacleIndices() const { return obstacleIndices_; }

private:
    void appendBox(const Box& box, std::vector<int>& indices);

    std::vector<Vec3> vertices_;        // corners of every triangle added so far
    std::vector<int> groundIndices_;    // walkable triangles, three vertex indices each
    std::vector<int> obstacleIndices_;  // blocking triangles, three vertex indices each
};

}  // namespace host
