#pragma once
#include <optional>
#include <vector>

#include "content/LevelLayout.h"
#include "content/SceneTemplates.h"
#include "host/core/Scene.h"
#include "host/navigation/NavMeshSource.h"

// Builds the scene object "Levels" with one child per level layout, in data order. Each layout holds its ground,
// walls and obstacles (static colliders and navigation-mesh sources), its look (see LayoutLookBuilder), its camp
// objects, the spawn-point parents "Object Spawn Points" and "PowerUps Spawn Points", and its world gems.
// GameManager switches them on and off.
class LevelBuilder {
public:
    static void build(host::Scene& scene, const std::vector<LevelLayout>& layouts, const SceneTemplates& templates);

private:
    static void buildLayout(host::GameObject& levels, const LevelLayout& layout, const SceneTemplates& templates);
    static void addWalls(host::GameObject& layoutObject, const LevelLayout& layout);
    static void addObstacles(host::GameObject& layoutObject, const LevelLayout& layout);
    static void addCamps(host::GameObject& layoutObject, const LevelLayout& layout, const SceneTemplates& templates);
    static void addPoints(host::GameObject& layoutObject, const char* parentName, const std::vector<Vec3>& points);
    static void addGems(host::GameObject& layoutObject, const LevelLayout& layout, const SceneTemplates& templates);
    // A static box of the level, `size` big with its centre at `centre`, walked on or walked round; shown in
    // `color` when one is given.
    static host::GameObject& solidBox(host::GameObject& parent, std::string name, Vec3 centre, Vec3 size, float yaw,
                                      std::optional<Color> color, host::NavMeshSource::Kind kind);
};
