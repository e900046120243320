/*
 * Turns arena.json into one ArenaContent that a chain of small readers fills section by section.
 * Later readers depend on what earlier ones stored: points are tested against the ground areas,
 * walls against the stored thickness. Number limits sit beside each read, while rules that span
 * several values are checked as soon as those values are known. A broken rule ends the reading
 * through fail on the field at fault, so a caller gets either a complete arena or an exception.
 */
#include "content/ArenaFile.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "arena/EnemyControl.h"
#include "content/JsonDocument.h"
#include "content/LayoutsFile.h"
#include "host/navigation/mesh/NavMeshSettings.h"

namespace {

// In the order of ArenaWeapon.
constexpr std::array<std::string_view, 4> weaponNames{"sword", "shovel", "shuriken", "rifle"};

// A rectangle on the ground, x and z only.
struct Rect {
    // Min must not exceed max on either axis. Both may be equal, which makes the rectangle a
    // single point.
    float minX, minZ, maxX, maxZ;
    // Edges count as inside, so a point exactly on the border of a ground area is still on the
    // ground.
    bool holds(const Rect& other) const {
        return other.minX >= minX && other.maxX <= maxX && other.minZ >= minZ && other.maxZ <= maxZ;
    }
    // Strict comparisons: rectangles that only share an edge do not overlap, so a wall exactly the
    // required distance from a band passes.
    bool overlaps(const Rect& other) const {
        return other.minX < maxX && other.maxX > minX && other.minZ < maxZ && other.maxZ > minZ;
    }
};

// The two bands of x, with the one of z, that the rivals' roaming draws destinations from.
constexpr std::array<Rect, 2> roamingBands{
    {{EnemyControl::westMinX, EnemyControl::minZ, EnemyControl::westMaxX, EnemyControl::maxZ},
     {EnemyControl::eastMinX, EnemyControl::minZ, EnemyControl::eastMaxX, EnemyControl::maxZ}}};

std::string bandText(const Rect& band) {
    return "x from " + JsonField::numberText(band.minX) + " to " + JsonField::numberText(band.maxX) + ", z from " +
           JsonField::numberText(band.minZ) + " to " + JsonField::numberText(band.maxZ);
}

// Drops y, and relies on readArea having refused areas whose max is not beyond min.
Rect rectOf(const ArenaContent::Area& area) { return {area.min.x, area.min.z, area.max.x, area.max.z}; }

// The ground a wall covers, grown by `margin` on every side.
Rect rectOf(const ArenaContent::Wall& wall, float thickness, float margin) {
    // A wall from (2, 0) to (10, 0) with thickness 1 and margin 0.5 gives half = 1, so it covers x
    // from 1 to 11 and z from -1 to 1. The ends grow as well as the sides.
    const float half = thickness * 0.5f + margin;
    // The two ends may come in either order, so each axis is sorted here.
    return {std::min(wall.from.x, wall.to.x) - half, std::min(wall.from.z, wall.to.z) - half,
            std::max(wall.from.x, wall.to.x) + half, std::max(wall.from.z, wall.to.z) + half};
}

ArenaContent::Area readArea(const JsonField& field) {
    ArenaContent::Area area{field["name"].text(), field["min"].groundPoint(), {}};
    // Kept as a field, not just a value, so that the failure below is reported at max.
    const JsonField max = field["max"];
    area.max = max.groundPoint();
    // Equal coordinates fail too, since they would leave an area without width or depth.
    if (area.max.x <= area.min.x || area.max.z <= area.min.z) max.fail("a ground point beyond min on x and on z");
    return area;
}

void readGround(const JsonField& field, ArenaContent& arena) {
    arena.groundColor = field["color"].color();
    const JsonField areas = field["areas"];
    for (const JsonField& item : areas.items(1, "ground areas")) arena.grounds.push_back(readArea(item));
    for (const Rect& band : roamingBands) {
        // Each band must fit inside a single area. Two adjoining areas that only cover it together
        // are refused, because holds looks at one rectangle at a time.
        const bool held = std::any_of(arena.grounds.begin(), arena.grounds.end(),
                                      [&band](const ArenaContent::Area& area) { return rectOf(area).holds(band); });
        if (!held) areas.fail("ground areas of which one holds the rivals' roaming band " + bandText(band));
    }
}

// A point on one of the ground areas.
Vec3 groundPoint(const JsonField& field, const ArenaContent& arena) {
    const Vec3 point = field.groundPoint();
    // A point becomes a rectangle of no size, so the same holds test serves both points and bands.
    const Rect spot{point.x, point.z, point.x, point.z};
    const bool onGround = std::any_of(arena.grounds.begin(), arena.grounds.end(),
                                      [&spot](const ArenaContent::Area& area) { return rectOf(area).holds(spot); });
    if (!onGround) field.fail("a ground point [x, z] on one of the ground areas");
    return point;
}

// An empty list is accepted unless the caller asks for a minimum, as the rivals' spawn points do.
std::vector<Vec3> groundPoints(const JsonField& field, const ArenaContent& arena, std::size_t minCount = 0) {
    std::vector<Vec3> points;
    for (const JsonField& item : field.items(minCount, "ground points")) points.push_back(groundPoint(item, arena));
    return points;
}

ArenaContent::Wall readWall(const JsonField& field, const ArenaContent& arena) {
    const ArenaContent::Wall wall{field["from"].groundPoint(), field["to"].groundPoint()};
    // The comparison is exact: ends at x 5 and x 5.01 with different z are refused. Equal ends
    // pass and give a square block as wide as the wall is thick.
    if (wall.from.x != wall.to.x && wall.from.z != wall.to.z)
        field["to"].fail("a ground point in line with from on x or on z");
    // The margin is the default agent radius of the navigation mesh settings, not the rivals' own
    // agent radius, which is only read later.
    const Rect covered = rectOf(wall, arena.wallThickness, host::NavMeshSettings{}.agentRadius);
    for (const Rect& band : roamingBands)
        if (covered.overlaps(band))
            field.fail("a wall at least " + JsonField::numberText(host::NavMeshSettings{}.agentRadius) +
                       " away from the rivals' roaming band " + bandText(band));
    return wall;
}

void readWalls(const JsonField& field, ArenaContent& arena) {
    arena.wallHeight = field["height"].number(0.5f, 20.0f);
    // Must be read before the lines, because readWall takes the thickness from the arena.
    // Otherwise the walls would be checked with the default of 1.
    arena.wallThickness = field["thickness"].number(0.2f, 10.0f);
    arena.wallColor = field["color"].color();
    for (const JsonField& item : field["lines"].items(0, "walls")) arena.walls.push_back(readWall(item, arena));
}

void readPlayer(const JsonField& field, ArenaContent& arena) {
    ArenaContent::Player& player = arena.player;
    player.position = groundPoint(field["position"], arena);
    player.speedInspector = field["speedInspector"].number(0.5f, 50.0f);
    player.bodyRadius = field["body"]["radius"].number(0.1f, 3.0f);
    player.bodyHeight = field["body"]["height"].number(0.5f, 5.0f);
    player.weaponReach = field["weaponReach"].number(0.5f, 20.0f);
    player.color = field["color"].color();
}

void readCamera(const JsonField& field, ArenaContent& arena) {
    ArenaContent::Camera& camera = arena.camera;
    camera.offset = field["offset"].vec3(-200.0f, 200.0f);
    camera.eulerAngles = field["eulerAngles"].vec3(-360.0f, 360.0f);
    camera.fieldOfView = field["fieldOfView"].number(10.0f, 120.0f);
    // The JSON key is "shakeFade". The lower limit stays above zero, so the shake always has some
    // fade.
    camera.azalmaMiktari = field["shakeFade"].number(0.1f, 100.0f);
}

ArenaContent::RivalTemplate readTemplate(const JsonField& field) {
    // The position of the name in weaponNames becomes the enum value: "shuriken" is at index 2,
    // which is ArenaWeapon::Shuriken. Reordering one list without the other would swap weapons.
    return {field["name"].text(), field["color"].color(),
            static_cast<ArenaWeapon>(field["weapon"].choice(weaponNames))};
}

void readRanges(const JsonField& field, ArenaContent::Rivals& rivals) {
    rivals.nearRange = field["nearRange"].number(0.5f, 50.0f);
    rivals.farRange = field["farRange"].number(0.5f, 50.0f);
    const JsonField shot = field["shotRadius"];
    rivals.shotRadius = shot.number(0.5f, 50.0f);
    // Both ranges must be stored before this check. With ranges 6 and 10, a shot radius of 10
    // passes and 9.9 fails. The ranges are not compared with each other.
    if (rivals.shotRadius < std::max(rivals.nearRange, rivals.farRange))
        shot.fail("a radius that reaches every target the ranges see (at least nearRange and farRange)");
    rivals.shootDelay = field["shootDelay"].number(0.05f, 10.0f);
    rivals.childShootDelay = field["childShootDelay"].number(0.05f, 10.0f);
}

void readRivals(const JsonField& field, ArenaContent& arena) {
    ArenaContent::Rivals& rivals = arena.rivals;
    // At least one spawn point is needed here, and at least one template below.
    rivals.spawnPoints = groundPoints(field["spawnPoints"], arena, 1);
    for (const JsonField& item : field["templates"].items(1, "rival templates"))
        rivals.templates.push_back(readTemplate(item));
    rivals.walkPointRange = field["walkPointRange"].number(1.0f, 200.0f);
    rivals.bodySize = field["bodySize"].number(0.2f, 5.0f);
    readRanges(field, rivals);
    const JsonField agent = field["agent"];
    // The values fill Agent by position, so their order must follow its members: speed,
    // acceleration, radius, stoppingDistance.
    rivals.agent = {agent["speed"].number(0.1f, 50.0f), agent["acceleration"].number(0.1f, 500.0f),
                    agent["radius"].number(0.1f, 5.0f), agent["stoppingDistance"].number(0.0f, 0.99f)};
}

void readPickups(const JsonField& field, ArenaContent& arena) {
    arena.armor = groundPoints(field["armor"], arena);
    arena.speedUps = groundPoints(field["speed"], arena);
    for (const JsonField& item : field["weapons"].items(0, "weapon pickups"))
        arena.weapons.push_back(
            {static_cast<ArenaWeapon>(item["weapon"].choice(weaponNames)), groundPoint(item["position"], arena)});
}

void readProps(const JsonField& field, ArenaContent& arena) {
    for (const JsonField& item : field["chests"].items(0, "chests"))
        arena.chests.push_back(
            {groundPoint(item["position"], arena), item["yaw"].number(-360.0f, 360.0f), item["isChest"].boolean()});
    arena.rocks = groundPoints(field["rocks"], arena);
    arena.trees = groundPoints(field["trees"], arena);
    // The speed may be zero or negative, unlike the speeds of the player and the rivals.
    for (const JsonField& item : field["spinners"].items(0, "spinners"))
        arena.spinners.push_back(
            {groundPoint(item["position"], arena), item["ownAxes"].boolean(), item["speed"].number(-3600.0f, 3600.0f)});
    arena.criminal = groundPoint(field["criminal"], arena);
    arena.judge = groundPoint(field["judge"], arena);
}

}  // namespace

ArenaContent readArenaFile(const std::filesystem::path& file) {
    const JsonDocument document(file);
    const JsonField root = document.root();
    ArenaContent arena;
    // Has to come first: while arena.grounds is empty, groundPoint refuses every point and
    // readWall has no checked bands to keep clear of.
    readGround(root["ground"], arena);
    readWalls(root["walls"], arena);
    arena.look = readGroundLook(root["look"]);
    readPlayer(root["player"], arena);
    readCamera(root["camera"], arena);
    readRivals(root["rivals"], arena);
    readPickups(root["pickups"], arena);
    readProps(root["props"], arena);
    return arena;
}
