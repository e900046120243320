#pragma once

namespace host {

// How a navigation mesh is built. The defaults suit an arena of about 150 x 150 units walked by agents
// with a radius of 1 to 3: the mesh keeps `agentRadius` clear of walls, so set it to the smallest radius
// that must pass every gap; larger agents keep their distance through the crowd's own wall avoidance.
// Heights on the mesh lie up to one cellHeight above the ground they were built from.
struct NavMeshSettings {
    float cellSize = 0.5f;          // horizontal size of one voxel; smaller is finer and slower
    float cellHeight = 0.1f;        // vertical size of one voxel
    float agentRadius = 1.0f;       // clearance kept between the mesh and walls or obstacles
    float agentHeight = 2.0f;       // headroom an agent needs under overhangs
    float maxClimb = 0.5f;          // highest step an agent walks up or down
    float maxSlopeDegrees = 45.0f;  // steepest ground that still counts as floor
};

}  // namespace host
