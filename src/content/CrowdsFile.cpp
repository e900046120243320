/*
 * Turns the crowd data file into a CrowdContent, refusing values outside the ranges given here.
 * Reading runs from the formation to the player and then the rivals, with each helper taking the
 * JSON object it reads. Start points are tested against the layouts, and each rival against the
 * ones already read, so of two rivals with the same colour the later one is reported.
 */
#include "content/CrowdsFile.h"

#include <algorithm>

#include "common/ColorSlots.h"
#include "common/MemberPaths.h"
#include "content/JsonDocument.h"
#include "movement/EnemyController.h"

namespace {

constexpr float startClearance = 2.0f;  // how far inside the walls a crowd must start
constexpr int minLivePoints = 100;      // one member
// 37 member slots at 100 points each give 3700, the most a formation has room for.
constexpr int maxLivePoints = 100 * memberSlotCount;
constexpr float maxYear = 100000.0f;

// Hands the point back unchanged once it has passed each layout. The first layout it does not fit
// is the one named in the message.
Vec3 startPoint(const JsonField& field, const std::vector<LevelLayout>& layouts) {
    const Vec3 point = field.groundPoint();
    for (const LevelLayout& layout : layouts)
        if (!layout.holds(point, startClearance))
            field.fail("a ground point at least " + JsonField::numberText(startClearance) +
                       " inside the walls of every layout (layout \"" + layout.name + "\" reaches " +
                       JsonField::numberText(layout.innerHalfSize()) + ")");
    return point;
}

// Filled by position, so the reads must stay in the field order of YearRules; all three are floats
// and a swap would still compile. The keys lie directly in the player's and the rivals' objects,
// not in an object of their own.
CrowdContent::YearRules readYearRules(const JsonField& field) {
    return {field["defaultYearValue"].number(1.0f, maxYear), field["defaultDamage"].number(0.0f, maxYear),
            field["damageValue"].number(0.0f, 100.0f)};
}

CrowdContent::Player readPlayer(const JsonField& field, const std::vector<LevelLayout>& layouts) {
    CrowdContent::Player player;
    player.position = startPoint(field["position"], layouts);
    player.startYear = field["startYear"].number(0.0f, maxYear);
    player.livePoints = field["livePoints"].integer(minLivePoints, maxLivePoints);
    player.speedInspector = field["speedInspector"].number(0.5f, 50.0f);
    player.yearRules = readYearRules(field);
    player.powerUpDamage = field["powerUpDamage"].number(0.0f, 100.0f);
    player.baseTimerToAttack = field["baseTimerToAttack"].number(0.1f, 60.0f);
    const JsonField body = field["body"];
    player.bodyRadius = body["radius"].number(0.1f, 5.0f);
    // The radius has to be read first, as it sets the lower limit: a radius of 0.5 needs a height
    // of at least 1. At the top radius of 5 only a height of 10 is left.
    player.bodyHeight = body["height"].number(2.0f * player.bodyRadius, 10.0f);
    return player;
}

// A rival stops this short of its destination; it must come closer than the distance at which it takes its next
// wander point, or it would stand still at the first one.
float stoppingDistance(const JsonField& field) {
    const float distance = field.number(0.0f, EnemyController::walkPointReached);
    // The range above ends at the limit itself, so this test refuses the value equal to it.
    if (distance >= EnemyController::walkPointReached)
        field.fail("a stopping distance below " + JsonField::numberText(EnemyController::walkPointReached) +
                   ", where a rival takes its next wander point");
    return distance;
}

CrowdContent::Agent readAgent(const JsonField& field) {
    // Also filled by position, in the field order of Agent.
    return {field["speed"].number(0.1f, 50.0f), field["acceleration"].number(0.1f, 200.0f),
            field["angularSpeed"].number(0.0f, 3600.0f), field["radius"].number(0.1f, 10.0f),
            stoppingDistance(field["stoppingDistance"])};
}

CrowdContent::Rival readRival(const JsonField& field, const std::vector<LevelLayout>& layouts,
                              const std::vector<CrowdContent::Rival>& earlier) {
    CrowdContent::Rival rival;
    const JsonField color = field["color"];
    rival.color = std::string(colorSlotNames[color.choice(colorSlotNames)]);
    if (std::any_of(earlier.begin(), earlier.end(), [&](const auto& other) { return other.color == rival.color; }))
        color.fail("a colour name that no other rival crowd has");
    rival.position = startPoint(field["position"], layouts);
    rival.startYear = field["startYear"].number(0.0f, maxYear);
    rival.livePoints = field["livePoints"].integer(minLivePoints, maxLivePoints);
    return rival;
}

void readRivals(const JsonField& field, const std::vector<LevelLayout>& layouts, CrowdContent& crowds) {
    crowds.rivalYearRules = readYearRules(field);
    crowds.rivalTimerToAttack = field["timerToAttack"].number(0.1f, 60.0f);
    crowds.rivalSightRange = field["sightRange"].number(0.0f, 200.0f);
    crowds.rivalBodySize = field["bodySize"].number(0.5f, 40.0f);
    crowds.agent = readAgent(field["agent"]);
    const JsonField list = field["crowds"];
    const std::vector<JsonField> items = list.items(1, "rival crowds");
    // Checked before the entries are read, so that a seventh crowd gets this message and not one
    // about a repeated colour.
    if (items.size() > colorSlotNames.size()) list.fail("an array of at most 6 rival crowds, one per colour");
    // Each rival is fully read before it is appended, so the list of earlier ones does not change
    // while it is searched.
    for (const JsonField& item : items) crowds.rivals.push_back(readRival(item, layouts, crowds.rivals));
}

}  // namespace

CrowdContent readCrowdsFile(const std::filesystem::path& file, const std::vector<LevelLayout>& layouts) {
    const JsonDocument document(file);
    const JsonField root = document.root();
    CrowdContent crowds;
    const JsonField formation = root["formation"];
    crowds.formationSpacing = formation["spacing"].number(0.3f, 5.0f);
    crowds.attackRangeSize = formation["attackRangeSize"].number(0.5f, 20.0f);
    crowds.player = readPlayer(root["player"], layouts);
    readRivals(root["rivals"], layouts, crowds);
    return crowds;
}
