/*
 * Reads the level layouts and checks each one while it is read. Within a layout the order matters:
 * the name is checked against the layouts before it, then the bounds are filled in, and only then
 * come obstacles, camps and points, which are tested against those bounds. A layout's place in the
 * file counts as well, since it decides which wander range must fit inside the walls. The first
 * fault throws, so callers get a complete list or none.
 */
#include "content/LayoutsFile.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "content/JsonDocument.h"
#include "movement/EnemyController.h"

namespace {

constexpr std::size_t minLayouts = 2;
// In the order of LevelLayout::CampKind.
constexpr std::array<std::string_view, 4> campKindNames{"campFire", "tent", "dummy", "plain"};
// readCamp takes index 0 to mean allies, so the order must stay.
constexpr std::array<std::string_view, 2> giftNames{"allies", "years"};
// Objects the game finds by name anywhere in the scene: a layout of the same name would be found in their place.
constexpr std::array<std::string_view, 11> namesLookedUp{"Canvas",
                                                         "Levels",
                                                         "PLAYER",
                                                         "Health",
                                                         "Parent (health)",
                                                         "Object Spawn Points",
                                                         "PowerUps Spawn Points",
                                                         "Enemy Spawn Points",
                                                         "Coins",
                                                         "CoinValue",
                                                         "Judge"};

// Half the side of the square from which the rivals of layout `index` draw their wander points.
float wanderRange(std::size_t index) {
    // The first layout has index 0 and is an even one. Moving a layout in the file can therefore
    // change the range it must have room for.
    return index % 2 == 0 ? EnemyController::walkPointRangeEvenLayout : EnemyController::walkPointRangeOddLayout;
}

Vec3 insidePoint(const JsonField& field, const LevelLayout& layout) {
    const Vec3 point = field.groundPoint();
    if (!layout.holds(point, 0.0f))
        field.fail("a ground point inside the walls, within " + JsonField::numberText(layout.innerHalfSize()) +
                   " of the centre on x and z");
    return point;
}

std::vector<Vec3> insidePoints(const JsonField& field, const LevelLayout& layout) {
    std::vector<Vec3> points;
    for (const JsonField& item : field.items(0, "ground points")) points.push_back(insidePoint(item, layout));
    return points;
}

LevelLayout::Obstacle readObstacle(const JsonField& field, const LevelLayout& layout) {
    // Only the position is tested against the walls; size and yaw have fixed ranges of their own.
    return {insidePoint(field["position"], layout), field["size"].vec3(0.1f, 100.0f),
            field["yaw"].number(-360.0f, 360.0f)};
}

LevelLayout::Camp readCamp(const JsonField& field, const LevelLayout& layout) {
    LevelLayout::Camp camp;
    // The index of the name is cast straight to the enum, so a new kind must take the same place
    // in both lists.
    camp.kind = static_cast<LevelLayout::CampKind>(field["kind"].choice(campKindNames));
    camp.givesAllies = field["gives"].choice(giftNames) == 0;
    camp.position = insidePoint(field["position"], layout);
    camp.yaw = field["yaw"].number(-360.0f, 360.0f);
    camp.scale = field["scale"].number(0.25f, 4.0f);
    return camp;
}

// Must run before any point of the layout is read, because insidePoint asks the layout for its
// bounds.
void readBounds(const JsonField& field, std::size_t index, LevelLayout& layout) {
    layout.halfSize = field["halfSize"].number(10.0f, 100.0f);
    const JsonField walls = field["walls"];
    layout.wallHeight = walls["height"].number(0.5f, 20.0f);
    layout.wallThickness = walls["thickness"].number(0.2f, 10.0f);
    layout.wallColor = walls["color"].color();
    // Checked after the walls are read, since their thickness takes away from the half size. An
    // inner half size equal to the range passes. The error is reported at "halfSize", even when
    // thick walls are the cause.
    if (layout.innerHalfSize() < wanderRange(index))
        field["halfSize"].fail("a half size that leaves the rivals' wander square of " +
                               JsonField::numberText(wanderRange(index)) + " on each side inside walls " +
                               JsonField::numberText(layout.wallThickness) + " thick");
}

// The layout's name: not empty, not one of namesLookedUp and not that of an earlier layout.
std::string readName(const JsonField& field, const std::vector<LevelLayout>& earlier) {
    std::string name = field.text();
    if (name.empty()) field.fail("a layout name that is not empty");
    // The comparison is exact, so "canvas" in lower case is accepted.
    if (std::find(namesLookedUp.begin(), namesLookedUp.end(), name) != namesLookedUp.end())
        field.fail("a layout name other than those of the objects the game looks up by name (\"" + name + "\" is one)");
    // `earlier` holds just the layouts already read, so of two equal names the later one is
    // refused; the message gives the index of the first, counted from 0.
    for (std::size_t i = 0; i < earlier.size(); ++i)
        if (earlier[i].name == name)
            field.fail("a layout name of its own (layout " + std::to_string(i) + " is called so too)");
    return name;
}

}  // namespace

// Placed between two anonymous namespaces because, unlike the helpers around it, it has external
// linkage.
GroundLook readGroundLook(const JsonField& field) {
    GroundLook look;
    look.tileColor = field["tileColor"].color();
    // The minimum of 1 also matters to the tile builder, which divides by the tile size.
    look.tileSize = field["tileSize"].number(1.0f, 50.0f);
    look.landColor = field["landColor"].color();
    // Read as a number and cut to a whole one, so 12.7 gives 12 trees; the same holds for the
    // rocks.
    look.trees = static_cast<int>(field["trees"].number(0.0f, 500.0f));
    look.rocks = static_cast<int>(field["rocks"].number(0.0f, 500.0f));
    look.sceneryBand = field["sceneryBand"].number(2.0f, 200.0f);
    return look;
}

namespace {

LevelLayout readLayout(const JsonField& field, std::size_t index, const std::vector<LevelLayout>& earlier) {
    LevelLayout layout;
    layout.name = readName(field["name"], earlier);
    readBounds(field, index, layout);
    layout.groundColor = field["groundColor"].color();
    layout.obstacleColor = field["obstacleColor"].color();
    layout.look = readGroundLook(field["look"]);
    // Each of the lists from here on must be present but may be empty.
    for (const JsonField& item : field["obstacles"].items(0, "obstacles"))
        layout.obstacles.push_back(readObstacle(item, layout));
    for (const JsonField& item : field["camps"].items(0, "camps")) layout.camps.push_back(readCamp(item, layout));
    layout.objectSpawnPoints = insidePoints(field["objectSpawnPoints"], layout);
    layout.powerUpSpawnPoints = insidePoints(field["powerUpSpawnPoints"], layout);
    layout.gems = insidePoints(field["gems"], layout);
    return layout;
}

}  // namespace

std::vector<LevelLayout> readLayoutsFile(const std::filesystem::path& file) {
    // The fields in `items` point into this document, so it has to live until the last layout is
    // read.
    const JsonDocument document(file);
    const std::vector<JsonField> items = document.root()["layouts"].items(minLayouts, "layouts");
    std::vector<LevelLayout> layouts;
    // The list built so far is passed along as the earlier layouts, and a layout joins it only
    // after it has been read in full.
    for (std::size_t i = 0; i < items.size(); ++i) layouts.push_back(readLayout(items[i], i, layouts));
    return layouts;
}
