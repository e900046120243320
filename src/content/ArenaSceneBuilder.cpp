#include "content/ArenaSceneBuilder.h"

#include <algorithm>
#include <optional>
#include <string>

#include "arena/CameraShake.h"
#include "arena/CoinPickUp.h"
#include "arena/CollectingObe.h"
#include "arena/EnemySpawn.h"
#include "arena/GameControl.h"
#include "arena/PlayerFollow.h"
#include "content/ArenaCharacterBuilder.h"
#include "content/ArenaPropsBuilder.h"
#include "content/ArenaUiBuilder.h"
#include "content/GameLayers.h"
#include "content/LayoutLookBuilder.h"
#include "content/SceneParts.h"
#include "content/SoundBuilder.h"
#include "host/navigation/NavMeshSource.h"
#include "host/physics/BoxCollider.h"
#include "host/view/AudioSource.h"
#include "host/view/Camera.h"
#include "match/GameManager.h"

namespace {

// The ground boxes' tops are at height 0. Deep enough that a coin falling from its highest throw (about 60 units per
// second, over a unit per physics step) is pushed back up, not through the bottom.
constexpr float groundDepth = 4.0f;
// Beyond the walls, well below the arena, lies ground that catches coins thrown out of the arena; the rivals'
// ground probe does not reach down to it and the navigation mesh leaves it out.
constexpr float outerGroundDrop = 3.0f;
constexpr float outerGroundMargin = 200.0f;

// A static box of the level, `size` big with its centre at `centre`, shown in `color` when one is given.
host::GameObject& solidBox(host::GameObject& parent, std::string name, Vec3 centre, Vec3 size,
                           std::optional<Color> color, host::NavMeshSource::Kind kind) {
    host::GameObject& box = scene_parts::placedChild(parent, std::move(name), centre, {}, size);
    box.setLayer(GameLayers::level);
    box.addComponent<host::BoxCollider>().setStatic(true);
    box.addComponent<host::NavMeshSource>().kind = kind;
    if (color) scene_parts::show(box, host::PrimitiveShape::Cube, *color);
    return box;
}

}  // namespace

void ArenaSceneBuilder::build(host::Scene& scene, const ArenaContent& arena) {
    GameManager::isGameStarted = true;
    GameManager::isGameFinished = false;
    host::GameObject& holder = scene.createObject("Templates");
    holder.setActive(false);
    const ArenaPropsBuilder::Templates templates = ArenaPropsBuilder::buildTemplates(holder);
    auto& gameControl = scene.createObject("GameControl").addComponent<GameControl>();
    addGround(scene, arena);
    addSpawning(scene, arena, holder);
    ArenaPropsBuilder::buildCoins(scene);
    host::GameObject& player = ArenaCharacterBuilder::buildPlayer(scene, arena);
    host::GameObject& rig = addCameraRig(scene, arena);
    ArenaPropsBuilder::buildPickups(scene, arena, templates);
    ArenaPropsBuilder::buildProps(scene, arena, templates);
    ArenaPropsBuilder::buildGuide(*rig.findChild("Guide"));
    ArenaUiBuilder::build(scene, gameControl, *player.getComponent<CoinPickUp>(),
                          *player.getComponent<CollectingObe>());
    SoundBuilder::buildArenaSpeaker(scene);
}

void ArenaSceneBuilder::addGround(host::Scene& scene, const ArenaContent& arena) {
    host::GameObject& level = scene.createObject("Arena");
    for (const ArenaContent::Area& area : arena.grounds) {
        const Vec3 size{area.max.x - area.min.x, groundDepth, area.max.z - area.min.z};
        const Vec3 centre{(area.min.x + area.max.x) * 0.5f, -groundDepth * 0.5f, (area.min.z + area.max.z) * 0.5f};
        solidBox(level, area.name, centre, size, std::nullopt, host::NavMeshSource::Kind::Ground);  // seen as tiles
        LayoutLookBuilder::addTiles(scene_parts::child(level, area.name + " Tiles"), area.min, area.max,
                                    arena.groundColor, arena.look);
    }
    addOuterGround(level, arena);
    host::GameObject& walls = scene_parts::child(level, "Walls");
    for (const ArenaContent::Wall& wall : arena.walls) {
        const float thickness = arena.wallThickness;
        const Vec3 size{std::abs(wall.to.x - wall.from.x) + thickness, arena.wallHeight,
                        std::abs(wall.to.z - wall.from.z) + thickness};
        const Vec3 centre = (wall.from + wall.to) * 0.5f + Vec3{0.0f, arena.wallHeight * 0.5f, 0.0f};
        solidBox(walls, "Wall", centre, size, arena.wallColor, host::NavMeshSource::Kind::Obstacle);
    }
}

void ArenaSceneBuilder::addOuterGround(host::GameObject& level, const ArenaContent& arena) {
    Vec3 low = arena.grounds.front().min;
    Vec3 high = arena.grounds.front().max;
    for (const ArenaContent::Area& area : arena.grounds) {
        low = {std::min(low.x, area.min.x), 0.0f, std::min(low.z, area.min.z)};
        high = {std::max(high.x, area.max.x), 0.0f, std::max(high.z, area.max.z)};
    }
    const Vec3 margin{outerGroundMargin, 0.0f, outerGroundMargin};
    const Vec3 size = high - low + margin * 2.0f + Vec3{0.0f, groundDepth, 0.0f};
    const Vec3 centre = (low + high) * 0.5f + Vec3{0.0f, -outerGroundDrop - groundDepth * 0.5f, 0.0f};
    host::GameObject& outer = scene_parts::placedChild(level, "Outer Ground", centre, {}, size);
    outer.setLayer(GameLayers::level);
    outer.addComponent<host::BoxCollider>().setStatic(true);
    // Seen as a floor on its top, which the renderer draws beneath the arena's tiles.
    const Vec3 top = centre + Vec3{0.0f, groundDepth * 0.5f, 0.0f};
    host::GameObject& land = scene_parts::placedChild(level, "Outer Land", top, {}, {size.x, 1.0f, size.z});
    scene_parts::show(land, host::PrimitiveShape::CheckerEven, arena.look.landColor);
    scene_parts::show(land, host::PrimitiveShape::CheckerOdd, arena.look.landColor);
    LayoutLookBuilder::addScenery(scene_parts::child(level, "Scenery"), low + Vec3{0.0f, -outerGroundDrop, 0.0f}, high,
                                  arena.look);
}

// The spawn slots, where the rivals stand, and the placement of the rival templates on them.
void ArenaSceneBuilder::addSpawning(host::Scene& scene, const ArenaContent& arena, host::GameObject& templates) {
    host::GameObject& points = scene.createObject("Enemy Spawn Points");
    for (std::size_t i = 0; i < arena.rivals.spawnPoints.size(); ++i)
        scene_parts::placedChild(points, "Point " + std::to_string(i), arena.rivals.spawnPoints[i]);
    auto& spawn = scene.createObject("EnemySpawn").addComponent<EnemySpawn>();
    for (const ArenaContent::RivalTemplate& look : arena.rivals.templates)
        spawn.enemies.emplace_back(ArenaCharacterBuilder::buildRivalTemplate(templates, arena.rivals, look));
}

// The rig stands on the player; the camera looks down at it from the rig, and the guide arrow turns about it.
host::GameObject& ArenaSceneBuilder::addCameraRig(host::Scene& scene, const ArenaContent& arena) {
    host::GameObject& rig = scene.createObject("Camera Rig");
    rig.transform().setPosition(arena.player.position);
    rig.addComponent<PlayerFollow>();
    host::GameObject& camera =
        scene_parts::placedChild(rig, "Main Camera", arena.camera.offset, arena.camera.eulerAngles);
    camera.setTag("MainCamera");
    camera.addComponent<host::Camera>().fieldOfView = arena.camera.fieldOfView;
    camera.addComponent<host::AudioSource>();
    camera.addComponent<CameraShake>().azalmaMiktari = arena.camera.azalmaMiktari;
    scene_parts::placedChild(rig, "Guide", {0.0f, 3.0f, 0.0f});
    return rig;
}
