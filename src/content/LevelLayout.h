#pragma once
#include <string>
#include <vector>

#include "common/Color.h"
#include "common/Vec3.h"
#include "content/GroundLook.h"

// One level layout of the game scene as the level data describes it: a square arena with walls on its edges,
// obstacles, camp objects, spawn points and world gems. Points lie on the ground (y = 0), in world units.
struct LevelLayout {
    // A box standing on the ground that blocks the crowds and the rivals' navigation.
    struct Obstacle {
        Vec3 position;     // centre of its foot
        Vec3 size;         // whole edge lengths
        float yaw = 0.0f;  // degrees about the vertical axis
    };

    // The look of a camp object; it also decides which of its visuals breaking hides.
    enum class CampKind { CampFire, Tent, Dummy, Plain };

    // A camp object that the player's crowd breaks for three allies or for years.
    struct Camp {
        CampKind kind = CampKind::Plain;
        bool givesAllies = false;
        Vec3 position;
        float yaw = 0.0f;    // degrees about the vertical axis
        float scale = 1.0f;  // times the kind's own size
    };

    std::string name;
    float halfSize = 0.0f;  // the ground spans -halfSize..halfSize on x and z
    float wallHeight = 0.0f;
    float wallThickness = 0.0f;  // walls stand inside the ground's edges
    Color groundColor;
    Color wallColor;
    Color obstacleColor;
    GroundLook look;
    std::vector<Obstacle> obstacles;
    std::vector<Camp> camps;
    std::vector<Vec3> objectSpawnPoints;
    std::vector<Vec3> powerUpSpawnPoints;
    std::vector<Vec3> gems;

    // Half the side of the walkable square inside the walls.
    float innerHalfSize() const { return halfSize - wallThickness; }
    // Whether a ground point lies inside the walls, at least `margin` away from them.
    bool holds(Vec3 point, float margin) const;
};
