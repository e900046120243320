/*
 * Assembles the player's crowd and the rival crowds as object trees in the scene, taking numbers
 * from the crowd data and shared objects from the templates. Both public builders follow one path:
 * a tagged root at ground height, then the body, the year and crowd components, the attack-range
 * child with its detector, the member slots, the canvas and the effects. The helpers hang their
 * objects and components on the root they are given, so the root must come first. The player alone
 * gets the stick mover, the win crown and the arrow guides, while rivals get a navigation agent, a
 * sight range and a marker.
 */
#include "content/CrowdBuilder.h"

#include <cmath>
#include <string>

#include "combat/DetectForEnemy.h"
#include "combat/EnemyDetect.h"
#include "common/ColorSlots.h"
#include "common/MemberPaths.h"
#include "content/CrowdColors.h"
#include "content/GameLayers.h"
#include "content/PlayerBody.h"
#include "content/SceneParts.h"
#include "content/SoundNames.h"
#include "content/StickControl.h"
#include "content/UiColors.h"
#include "content/UiParts.h"
#include "crowds/CollectAlly.h"
#include "crowds/CollectAllyEnemy.h"
#include "crowds/CrowdHandlerEnemy.h"
#include "crowds/CrowdHandlerPlayer.h"
#include "crowds/EnemyHealthBar.h"
#include "crowds/HealthBar.h"
#include "host/navigation/NavAgent.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/CharacterMover.h"
#include "host/ui/Slider.h"
#include "host/view/Animator.h"
#include "host/view/AudioSource.h"
#include "host/view/ParticleEffect.h"
#include "hud/EnemyArrowHandler.h"
#include "hud/EnemyDetector.h"
#include "hud/EnemyLookAt.h"
#include "hud/VFXHandler.h"
#include "movement/EnemyController.h"
#include "movement/FollowerToPlayer.h"
#include "movement/PlayerController.h"
#include "movement/RotationFixer.h"
#include "years/AnimatorHandler.h"
#include "years/ChangeEra.h"
#include "years/EnemyAnimatorHandler.h"
#include "years/EnemyChangeEra.h"
#include "years/EnemyYear.h"
#include "years/PlayerYear.h"

namespace {

using host::PrimitiveShape;

// About 137.5 degrees per slot: slot 1 sits at that angle, slot 2 at 275 and slot 3 at 412.5,
// which is 52.5 past a full turn.
constexpr float goldenAngleRadians = 2.3999632f;  // pi x (3 - sqrt 5): neighbouring slots never line up
constexpr float canvasHeight = 3.4f;              // the year text and health bar hang this high over a crowd
constexpr float bodyHeight = 1.0f;                // crowd bodies and attack ranges reach this high above the ground
constexpr Vec3 markerPosition{0.0f, 1.0f, 0.0f};
constexpr Color gold{1.0f, 0.82f, 0.2f};

// Local position of member slot `slot`: a sunflower spiral around the crowd's centre.
Vec3 slotPosition(int slot, float spacing) {
    // The square root keeps the density even, because each further slot adds the same area to the
    // disc. With a spacing of 1, slot 0 stands on the centre, slot 4 at radius 2 and slot 36, the
    // last one, at radius 6.
    const float radius = spacing * std::sqrt(static_cast<float>(slot));
    const float angle = goldenAngleRadians * static_cast<float>(slot);
    return {radius * std::sin(angle), 0.0f, radius * std::cos(angle)};
}

// A trigger box as wide as `side` and bodyHeight high, standing on its object's origin.
void addTriggerBox(host::GameObject& object, float side) {
    auto& box = object.addComponent<host::BoxCollider>();
    box.setTrigger(true);
    box.setSize({side, bodyHeight, side});
    // Half the height up, so that the box spans 0 to 1 above the origin instead of reaching half a
    // unit below it.
    box.setCenter({0.0f, bodyHeight * 0.5f, 0.0f});
}

// Sets the year exchange values of a PlayerYear or an EnemyYear.
template <class Year>
void applyYearRules(const CrowdContent::YearRules& rules, Year& year) {
    // The two year classes only have to carry these three field names; the template asks for no
    // common base.
    year.defaultYearValue = rules.defaultYearValue;
    year.defaultDamage = rules.defaultDamage;
    year.damageValue = rules.damageValue;
}

// Gives an attack detector (EnemyDetect or DetectForEnemy) its throw and shot sounds.
template <class Detector>
void setAttackSounds(Detector& detector) {
    detector.throwSFX = {std::string(sound_names::throwing)};
    detector.shotSFX = {std::string(sound_names::shot)};
}

// Hangs a coloured effect at the marker height. The reference goes back so that the player's
// builder can register the effect with VFXHandler; the rival's builder ignores it.
host::ParticleEffect& addEffect(host::GameObject& root, std::string name, Color color) {
    auto& effect = scene_parts::placedChild(root, std::move(name), markerPosition).addComponent<host::ParticleEffect>();
    effect.color = color;
    return effect;
}

}  // namespace

// Only references are kept, so the scene, the crowd data and the templates must outlive the
// builder.
CrowdBuilder::CrowdBuilder(host::Scene& scene, const CrowdContent& crowds, const SceneTemplates& templates)
    : scene_(scene), crowds_(crowds), templates_(templates) {}

host::GameObject& CrowdBuilder::buildPlayer() {
    const CrowdContent::Player& setup = crowds_.player;
    host::GameObject& root = crowdRoot("PLAYER", "Player", GameLayers::player, setup.position);
    addPlayerBody(root);
    addPlayerCrowd(root);
    // The detector belongs on the range child that addAttackRange returns, beside its trigger box,
    // and not on the root, whose own box is the body.
    auto& detector = addAttackRange(root).addComponent<EnemyDetect>();
    detector.gameObject().addComponent<EnemyDetector>();  // which rivals are within the attack range
    detector.baseTimerToAttack = setup.baseTimerToAttack;
    setAttackSounds(detector);
    addMembers<AnimatorHandler>(root, playerMemberName, {playerWeaponHolderPath, true, crowd_colors::player});
    addPlayerCanvas(root);
    addPlayerEffects(root);
    addArrowGuides(root);
    return root;
}

host::GameObject& CrowdBuilder::buildRival(const CrowdContent::Rival& rival) {
    const Color color = crowd_colors::ofRival(rival.color);
    host::GameObject& root = crowdRoot("Enemy " + rival.color, "Enemy", GameLayers::enemy, rival.position);
    // A child added before this one would take its place as first child, so this call has to stay
    // ahead of the attack range, the members and the canvas.
    scene_parts::placedChild(root, "Marker", markerPosition);  // first child: what the screen-edge pointers follow
    addRivalBody(root);
    addRivalCrowd(root, rival);
    auto& detector = addAttackRange(root).addComponent<DetectForEnemy>();
    // One attack interval from the data serves the rivals alike, whereas colour, position, start
    // year and live points differ per rival.
    detector.clock.timerToAttack = crowds_.rivalTimerToAttack;
    setAttackSounds(detector);
    addMembers<EnemyAnimatorHandler>(root, enemyMemberName, {enemyWeaponHolderPath, false, color});
    addRivalCanvas(root, crowd_colors::textOfRival(rival.color));
    addEffect(root, "Era Effect", color);
    root.addComponent<EnemyArrowHandler>();  // hands the marker to the screen-edge pointer of its colour
    return root;
}

host::GameObject& CrowdBuilder::crowdRoot(std::string name, std::string_view tag, int layer, Vec3 position) {
    host::GameObject& root = scene_.createObject(std::move(name));
    root.setTag(std::string(tag));
    root.setLayer(layer);
    // Only x and z come from the data. Its y is dropped in favour of the fixed height of
    // PlayerController, which the rivals share.
    root.transform().setPosition({position.x, PlayerController::staticYPos, position.z});
    return root;
}

// The stick-driven mover and the box that rivals' attack ranges touch (sized by the crowd handler).
void CrowdBuilder::addPlayerBody(host::GameObject& root) {
    const CrowdContent::Player& setup = crowds_.player;
    player_body::addStickMover(root, {setup.speedInspector, setup.bodyRadius, setup.bodyHeight});
    addTriggerBox(root, 2.0f);
}

// Puts the player's start values on the components as it adds them. The ragdoll is the same
// template that the rival crowds receive, not one built per crowd.
void CrowdBuilder::addPlayerCrowd(host::GameObject& root) {
    const CrowdContent::Player& setup = crowds_.player;
    auto& year = root.addComponent<PlayerYear>();
    year.playerYearValue = setup.startYear;
    applyYearRules(setup.yearRules, year);
    year.powerUpDamage = setup.powerUpDamage;
    root.addComponent<CollectAlly>().livePoints = setup.livePoints;
    root.addComponent<CrowdHandlerPlayer>().ragdollBody = templates_.ragdoll;
    root.addComponent<ChangeEra>();
}

// The year display and the health bar over the crowd.
void CrowdBuilder::addPlayerCanvas(host::GameObject& root) {
    host::GameObject& canvas = ui_parts::worldCanvas(root, "Health", canvasHeight);
    canvas.addComponent<FollowerToPlayer>();
    canvas.addComponent<RotationFixer>();
    ui_parts::text(canvas, "Player Year Text", {{0.5f, 0.5f}, {0.0f, 50.0f}, {240.0f, 60.0f}}, "", ui_parts::mediumFont,
                   crowd_colors::player)
        .outlineColor = ui_colors::outline;
    host::GameObject& bar = ui_parts::rect(canvas, "Parent (health)", {{0.5f, 0.5f}, {}, {180.0f, 22.0f}});
    bar.addComponent<host::Slider>();
    bar.addComponent<HealthBar>();
}

// The recruit and era effect, and the crown shown on a win.
void CrowdBuilder::addPlayerEffects(host::GameObject& root) {
    auto& vfx = root.addComponent<VFXHandler>();
    host::ParticleEffect& eraEffect = addEffect(root, "Era Effect", crowd_colors::player);
    eraEffect.gameObject().addComponent<FollowerToPlayer>().isVFX = true;
    vfx.particleVFX.emplace_back(eraEffect);
    // At 3.4 + 1.2 = 4.6 the crown floats above the canvas. It is created now but inactive, so
    // showing it takes no more than activating it.
    host::GameObject& crown = scene_parts::part(
        root, "Win Crown", {PrimitiveShape::Cylinder, gold, {0.0f, canvasHeight + 1.2f, 0.0f}, {1.2f, 0.5f, 1.2f}});
    crown.setActive(false);
    vfx.winVFX.emplace_back(crown);
}

// Six invisible guides, one per colour slot, that turn toward the rival crowds for the direction arrows.
void CrowdBuilder::addArrowGuides(host::GameObject& root) {
    host::GameObject& guides = scene_parts::child(root, "Arrow Guides");
    // The guides are created in the order of colorSlotNames, so a guide's place among them matches
    // its colour's place in that table. EnemyLookAt is added once they all exist.
    for (std::string_view color : colorSlotNames) scene_parts::child(guides, "Guide " + std::string(color));
    guides.addComponent<EnemyLookAt>();
}

// The navigation agent and the body box that the player's attack range touches.
void CrowdBuilder::addRivalBody(host::GameObject& root) {
    const CrowdContent::Agent& setup = crowds_.agent;
    auto& agent = root.addComponent<host::NavAgent>();
    agent.speed = setup.speed;
    agent.acceleration = setup.acceleration;
    agent.angularSpeed = setup.angularSpeed;
    agent.radius = setup.radius;
    agent.stoppingDistance = setup.stoppingDistance;
    // A square of the data's size, 4 by default, but only bodyHeight tall like the other trigger
    // boxes.
    addTriggerBox(root, crowds_.rivalBodySize);
    root.addComponent<host::AudioSource>();
}

void CrowdBuilder::addRivalCrowd(host::GameObject& root, const CrowdContent::Rival& rival) {
    auto& year = root.addComponent<EnemyYear>();
    year.enemyYearValue = rival.startYear;
    applyYearRules(crowds_.rivalYearRules, year);
    root.addComponent<CollectAllyEnemy>().livePoints = rival.livePoints;
    root.addComponent<CrowdHandlerEnemy>().ragdollBody = templates_.ragdoll;
    root.addComponent<EnemyHealthBar>();
    // This is the colour's name, such as "Blue", and not the Color value used for drawing.
    root.addComponent<EnemyChangeEra>().color = rival.color;
    root.addComponent<VFXHandler>().isEnemy = true;
    auto& controller = root.addComponent<EnemyController>();
    // A mask of layers, not the layer number that crowdRoot passes to setLayer; the two are not
    // interchangeable.
    controller.whatIsPlayer = GameLayers::playerMask();
    controller.sightRange = crowds_.rivalSightRange;
}

// Unlike the player's canvas, this one gets no FollowerToPlayer, and the health bar component sits
// on the crowd's root instead of on the bar.
void CrowdBuilder::addRivalCanvas(host::GameObject& root, Color textColor) {
    host::GameObject& canvas = ui_parts::worldCanvas(root, "EnemyCanvas", canvasHeight);
    canvas.addComponent<RotationFixer>();
    ui_parts::text(canvas, "Enemy Year Text", {{0.5f, 0.5f}, {0.0f, 50.0f}, {240.0f, 60.0f}}, "", ui_parts::mediumFont,
                   textColor)
        .outlineColor = ui_colors::outline;
    ui_parts::rect(canvas, "Health Bar", {{0.5f, 0.5f}, {}, {180.0f, 22.0f}}).addComponent<host::Slider>();
}

// Takes the same side length for the player and the rivals, and a layer apart from the root's.
// With the default of 4 the box measures 4 x 1 x 4.
host::GameObject& CrowdBuilder::addAttackRange(host::GameObject& root) {
    host::GameObject& range = scene_parts::child(root, "collider");
    range.setLayer(GameLayers::attackRange);
    addTriggerBox(range, crowds_.attackRangeSize);
    return range;
}

// Builds all the slots up front, whatever the live points are, so a crowd starting with 100 points
// still has 37 member objects. The template can be defined in this source file because its two
// uses, with AnimatorHandler and EnemyAnimatorHandler, are here too.
template <class Handler>
void CrowdBuilder::addMembers(host::GameObject& root, std::string_view slot0Name, const MemberModel::Style& style) {
    for (int slot = 0; slot < memberSlotCount; ++slot) {
        host::GameObject& member = MemberModel::build(root, memberSlotName(slot0Name, slot), style);
        // A local position, so the formation moves and turns with the root.
        member.transform().setLocalPosition(slotPosition(slot, crowds_.formationSpacing));
        member.addComponent<host::Animator>();
        auto& handler = member.addComponent<Handler>();
        // Assigned as a whole, so the list matches the thrown templates in count and order.
        handler.objectsToThrow.assign(templates_.thrown.begin(), templates_.thrown.end());
    }
}
