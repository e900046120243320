/*
 * Puts the game scene together in one pass over the level data. The templates are made first
 * because the level, crowds, gems and economy steps all take them. Two results are carried forward
 * as references: the game manager goes to the HUD, and the player's crowd goes to the economy
 * step. The remaining helpers each add one root object and set its components from the data or
 * from fixed values.
 */
#include "content/GameSceneBuilder.h"

#include <algorithm>
#include <string>

#include "content/CrowdBuilder.h"
#include "content/EconomyBuilder.h"
#include "content/GemBuilder.h"
#include "content/HudBuilder.h"
#include "content/LevelBuilder.h"
#include "content/SceneParts.h"
#include "content/SoundBuilder.h"
#include "content/SoundNames.h"
#include "content/TemplateBuilder.h"
#include "crowds/LivePoints.h"
#include "economy/YearPoints.h"
#include "host/view/AudioSource.h"
#include "host/view/Camera.h"
#include "hud/SoundPlayer.h"
#include "match/FPSDisplayer.h"
#include "match/GameLostCanvasActivater.h"
#include "match/GameManager.h"
#include "movement/BigHandlerRotator.h"
#include "movement/CameraFollow.h"
#include "movement/PlayerController.h"

void GameSceneBuilder::build(host::Scene& scene, const GameContent& content) {
    const SceneTemplates templates = TemplateBuilder::build(scene, content.scene);
    host::GameObject& match = scene.createObject("GameManager");
    auto& gameManager = match.addComponent<GameManager>();
    match.addComponent<YearPoints>();
    match.addComponent<GameLostCanvasActivater>();
    LevelBuilder::build(scene, content.layouts, templates);
    addCamera(scene, content);
    CrowdBuilder crowds(scene, content.crowds, templates);
    // Kept because the economy step below needs the player's object, so the crowds have to be
    // built before it.
    host::GameObject& player = crowds.buildPlayer();
    for (const CrowdContent::Rival& rival : content.crowds.rivals) crowds.buildRival(rival);
    HudBuilder::build(scene, gameManager, content.economy.powerUps.addYear);
    GemBuilder::build(scene, content.gems, templates);
    addSoundPlayer(scene);
    EconomyBuilder::build(scene, content.economy, templates, player);
    addFrameRateOverlay(scene, content.scene.showFrameRate);
    addStartSpinner(scene, content);
}

// Placed where the camera rig holds it for the player's starting crowd.
void GameSceneBuilder::addCamera(host::Scene& scene, const GameContent& content) {
    const SceneContent::Camera& rig = content.scene.camera;
    const float people = static_cast<float>(content.crowds.player.livePoints / livePointsPerMember);
    // How far the camera sits between its nearest and farthest pose. With a humanPercent of 2, 25
    // people give 2 * 25 / 100 = 0.5, halfway; from 50 people on the clamp holds it at 1.
    const float share = std::clamp(rig.humanPercent * people / 100.0f, 0.0f, 1.0f);
    host::GameObject& camera = scene.createObject("Main Camera");
    camera.setTag("MainCamera");
    // The height comes from the player controller's fixed value; the y in the crowd data is not
    // used for the camera.
    const Vec3 crowd{content.crowds.player.position.x, PlayerController::staticYPos, content.crowds.player.position.z};
    camera.transform().setPosition(crowd + rig.offset + lerp(rig.minCameraPosOffset, rig.maxCameraPosOffset, share));
    camera.transform().setEulerAngles(lerp(rig.minEulerAngles, rig.maxEulerAngles, share));
    camera.addComponent<host::Camera>().fieldOfView = rig.fieldOfView;
    camera.addComponent<host::AudioSource>();
    auto& follow = camera.addComponent<CameraFollow>();
    // The follower receives the same rig values that the starting pose was computed from. Change
    // one use without the other and the camera would start in a pose that does not match its
    // follower's settings.
    follow.smoothSpeed = rig.smoothSpeed;
    follow.offset = rig.offset;
    follow.minCameraPosOffset = rig.minCameraPosOffset;
    follow.maxCameraPosOffset = rig.maxCameraPosOffset;
    follow.minEulerAngles = rig.minEulerAngles;
    follow.maxEulerAngles = rig.maxEulerAngles;
    follow.humanPercent = rig.humanPercent;
}

void GameSceneBuilder::addSoundPlayer(host::Scene& scene) {
    host::GameObject& object = scene.createObject("Sound Player");
    object.addComponent<host::AudioSource>();
    auto& sounds = object.addComponent<SoundPlayer>();
    sounds.gemSFX = {std::string(sound_names::gem)};
    sounds.breakSFX = {std::string(sound_names::campBreak)};
    sounds.powerUpSFX = {std::string(sound_names::powerUp)};
    SoundBuilder::addFeedbackAndMusic(object, sound_names::menuMusic, sound_names::matchMusic);
}

// A flat arrow on the ground under the player's starting crowd: it spins in the main menu and comes to rest
// pointing forward once the match starts.
void GameSceneBuilder::addStartSpinner(host::Scene& scene, const GameContent& content) {
    constexpr Color chalk{0.82f, 0.9f, 0.72f};
    constexpr float height = 0.03f;
    host::GameObject& spinner = scene.createObject("Big Handler");
    const Vec3 start = content.crowds.player.position;
    // Only x and z follow the crowd; the height is fixed slightly above zero whatever y the data
    // holds.
    spinner.transform().setPosition({start.x, height, start.z});
    spinner.addComponent<BigHandlerRotator>().rotSpeed = content.scene.spinner.rotSpeed;
    scene_parts::part(spinner, "Ring", {host::PrimitiveShape::Cylinder, chalk, {}, {4.2f, 0.02f, 4.2f}});
    // Runs from z = 1.6 to z = 3.0, so it ends at the centre of the arrow's head. Shaft and head
    // are raised 0.02 above the ring's centre to keep them from lying in the same plane.
    scene_parts::part(spinner, "Shaft", {host::PrimitiveShape::Cube, chalk, {0.0f, 0.02f, 2.3f}, {0.5f, 0.02f, 1.4f}});
    // Turned 45 degrees about y, the square points a corner forward and reads as an arrow tip.
    // Half its diagonal is about 0.64, so the tip reaches roughly z = 3.64.
    scene_parts::part(
        spinner, "Head",
        {host::PrimitiveShape::Cube, chalk, {0.0f, 0.02f, 3.0f}, {0.9f, 0.02f, 0.9f}, {0.0f, 45.0f, 0.0f}});
}

void GameSceneBuilder::addFrameRateOverlay(host::Scene& scene, bool shown) {
    host::GameObject& overlay = scene.createObject("FPS");
    overlay.addComponent<FPSDisplayer>();
    // The overlay object is created in either case; the setting decides only whether it is active.
    overlay.setActive(shown);
}
