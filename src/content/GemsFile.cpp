/*
 * Turns the gem file into a GemContent and refuses values the game could not use. Credit range and
 * speed are read first, then the launches one by one. A launch names its layout, and that name is
 * resolved to an index before its points are read, since they are checked against the walls of
 * that layout. The first bad value ends the reading with an exception, so no half-filled content
 * is returned.
 */
#include "content/GemsFile.h"

#include <string>
#include <string_view>

#include "content/JsonDocument.h"

namespace {

constexpr int maxGemsPerDelivery = 1000;
constexpr float maxFlightSpeed = 100.0f;

std::array<int, 2> readAmount(const JsonField& field) {
    const std::string expected = "[smallest, largest]: two whole numbers from 0 to " +
                                 std::to_string(maxGemsPerDelivery) + ", the first not above the second";
    const std::vector<JsonField> ends = field.items(0, "whole numbers");
    // items() only sets a minimum, so the exact count is checked here, before ends[0] and ends[1]
    // are touched.
    if (ends.size() != 2) field.fail(expected);
    const std::array<int, 2> amount{ends[0].integer(0, maxGemsPerDelivery), ends[1].integer(0, maxGemsPerDelivery)};
    // Equal ends pass: [2, 2] is a fixed credit of 2, while [3, 2] is refused.
    if (amount[0] > amount[1]) field.fail(expected);
    return amount;
}

// A flight advances by speed x frame time, so it only arrives with a positive speed.
float readSpeed(const JsonField& field) {
    const float speed = field.number(0.0f, maxFlightSpeed);
    // number() accepts its lower bound, so a speed of exactly 0 gets this far and is refused here.
    if (speed <= 0.0f)
        field.fail("a number above 0, up to " + JsonField::numberText(maxFlightSpeed) +
                   " (a flight lasts about 1 / speed seconds)");
    return speed;
}

std::size_t layoutNamed(const JsonField& field, const std::vector<LevelLayout>& layouts) {
    std::vector<std::string_view> names;
    // The views point into the names held by `layouts`, and their order makes the returned index
    // valid for that vector.
    for (const LevelLayout& layout : layouts) names.push_back(layout.name);
    return field.choice(names);
}

Vec3 pointInside(const JsonField& field, const LevelLayout& layout) {
    const Vec3 point = field.groundPoint();
    if (!layout.holds(point, 0.0f))
        field.fail("a ground point inside the walls of layout \"" + layout.name + "\", within " +
                   JsonField::numberText(layout.innerHalfSize()) + " of the centre on x and z");
    return point;
}

GemContent::Launch readLaunch(const JsonField& field, const std::vector<LevelLayout>& layouts) {
    GemContent::Launch launch;
    launch.layout = layoutNamed(field["layout"], layouts);
    const LevelLayout& layout = layouts[launch.layout];
    launch.from = pointInside(field["from"], layout);
    // An empty "to" is accepted and gives a launch without landing points.
    for (const JsonField& item : field["to"].items(0, "ground points")) launch.to.push_back(pointInside(item, layout));
    return launch;
}

}  // namespace

GemContent readGemsFile(const std::filesystem::path& file, const std::vector<LevelLayout>& layouts) {
    const JsonDocument document(file);
    const JsonField root = document.root();
    GemContent gems;
    gems.amount = readAmount(root["amount"]);
    gems.speed = readSpeed(root["speed"]);
    for (const JsonField& item : root["launches"].items(0, "gem launches"))
        gems.launches.push_back(readLaunch(item, layouts));
    return gems;
}
