/*
 * Turns each level layout into a tree of scene objects under one "Levels" parent. build makes a
 * child per layout, and buildLayout hands that child to one helper after another. Ground, walls
 * and obstacles all end in solidBox, which gives them the level layer, a static collider and a
 * navigation source, while camps and gems draw on the templates. The layouts and templates are
 * only read, and no state is kept between calls.
 */
#include "content/LevelBuilder.h"

#include <array>
#include <string>

#include "content/CampBuilder.h"
#include "content/GameLayers.h"
#include "content/LayoutLookBuilder.h"
#include "content/SceneParts.h"
#include "host/physics/BoxCollider.h"

namespace {

constexpr float groundDepth = 1.0f;  // the ground box's top is at height 0

}  // namespace

void LevelBuilder::build(host::Scene& scene, const std::vector<LevelLayout>& layouts, const SceneTemplates& templates) {
    host::GameObject& levels = scene.createObject("Levels");
    for (const LevelLayout& layout : layouts) buildLayout(levels, layout, templates);
}

void LevelBuilder::buildLayout(host::GameObject& levels, const LevelLayout& layout, const SceneTemplates& templates) {
    host::GameObject& layoutObject = scene_parts::child(levels, layout.name);
    const float side = layout.halfSize * 2.0f;
    solidBox(layoutObject, "Ground", {0.0f, -groundDepth * 0.5f, 0.0f}, {side, groundDepth, side}, 0.0f, std::nullopt,
             host::NavMeshSource::Kind::Ground);  // seen through its tiles
    LayoutLookBuilder::build(layoutObject, layout);
    addWalls(layoutObject, layout);
    addObstacles(layoutObject, layout);
    addCamps(layoutObject, layout, templates);
    addPoints(layoutObject, "Object Spawn Points", layout.objectSpawnPoints);
    addPoints(layoutObject, "PowerUps Spawn Points", layout.powerUpSpawnPoints);
    addGems(layoutObject, layout, templates);
}

// Four walls standing on the ground just inside its edges.
void LevelBuilder::addWalls(host::GameObject& layoutObject, const LevelLayout& layout) {
    host::GameObject& walls = scene_parts::child(layoutObject, "Walls");
    const float side = layout.halfSize * 2.0f;
    // Wall centres lie half a thickness inside the edge: with halfSize 20 and wallThickness 1,
    // middle is 19.5 and the wall covers 19 to 20, so its inner face falls on innerHalfSize().
    const float middle = layout.halfSize - layout.wallThickness * 0.5f;
    const float height = layout.wallHeight * 0.5f;
    // Each wall runs the full side, so neighbours overlap in the corners and leave no gap.
    const Vec3 alongX{side, layout.wallHeight, layout.wallThickness};
    const Vec3 alongZ{layout.wallThickness, layout.wallHeight, side};
    const std::array<std::pair<Vec3, Vec3>, 4> placements{{{{0.0f, height, middle}, alongX},
                                                           {{0.0f, height, -middle}, alongX},
                                                           {{middle, height, 0.0f}, alongZ},
                                                           {{-middle, height, 0.0f}, alongZ}}};
    for (const auto& [centre, size] : placements)
        solidBox(walls, "Wall", centre, size, 0.0f, layout.wallColor, host::NavMeshSource::Kind::Obstacle);
}

void LevelBuilder::addObstacles(host::GameObject& layoutObject, const LevelLayout& layout) {
    host::GameObject& obstacles = scene_parts::child(layoutObject, "Obstacles");
    // The data gives the centre of the foot but solidBox wants the centre of the box, hence the
    // lift by half the height: a size.y of 3 raises it by 1.5.
    for (const LevelLayout::Obstacle& obstacle : layout.obstacles)
        solidBox(obstacles, "Obstacle", obstacle.position + Vec3{0.0f, obstacle.size.y * 0.5f, 0.0f}, obstacle.size,
                 obstacle.yaw, layout.obstacleColor, host::NavMeshSource::Kind::Obstacle);
}

void LevelBuilder::addCamps(host::GameObject& layoutObject, const LevelLayout& layout,
                            const SceneTemplates& templates) {
    host::GameObject& camps = scene_parts::child(layoutObject, "Camps");
    // The kind's number picks the template, so brokenCamps must keep the order of CampKind:
    // CampFire takes entry 0, Plain entry 3.
    for (const LevelLayout::Camp& camp : layout.camps)
        CampBuilder::build(camps, camp, templates.brokenCamps[static_cast<std::size_t>(camp.kind)]);
}

void LevelBuilder::addPoints(host::GameObject& layoutObject, const char* parentName, const std::vector<Vec3>& points) {
    // The parent is made even for an empty list; its children are numbered from 0 in data order.
    host::GameObject& parent = scene_parts::child(layoutObject, parentName);
    for (std::size_t i = 0; i < points.size(); ++i)
        scene_parts::placedChild(parent, "Point " + std::to_string(i), points[i]);
}

void LevelBuilder::addGems(host::GameObject& layoutObject, const LevelLayout& layout, const SceneTemplates& templates) {
    host::GameObject& gems = scene_parts::child(layoutObject, "Gems");
    for (const Vec3& point : layout.gems) scene_parts::copyOf(*templates.gem, gems, point);
}

host::GameObject& LevelBuilder::solidBox(host::GameObject& parent, std::string name, Vec3 centre, Vec3 size, float yaw,
                                         std::optional<Color> color, host::NavMeshSource::Kind kind) {
    // The collider and the cube are given no size of their own; the extent comes from `size` here.
    host::GameObject& box = scene_parts::placedChild(parent, std::move(name), centre, {0.0f, yaw, 0.0f}, size);
    box.setLayer(GameLayers::level);
    box.addComponent<host::BoxCollider>().setStatic(true);
    box.addComponent<host::NavMeshSource>().kind = kind;
    // Without a colour the box still collides and still counts as a navigation source.
    if (color) scene_parts::show(box, host::PrimitiveShape::Cube, *color);
    return box;
}
