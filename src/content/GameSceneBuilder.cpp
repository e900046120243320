#include "content/GameSceneBuilder.h"

#include <algorithm>
#include <string>

#include "content/CrowdBuilder.h"
#include "content/HudBuilder.h"
#include "content/LevelBuilder.h"
#include "content/SoundNames.h"
#include "content/TemplateBuilder.h"
#include "crowds/LivePoints.h"
#include "economy/YearPoints.h"
#include "host/AudioSource.h"
#include "host/Camera.h"
#include "hud/SoundPlayer.h"
#include "match/FPSDisplayer.h"
#include "match/GameLostCanvasActivater.h"
#include "match/GameManager.h"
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
    crowds.buildPlayer();
    for (const CrowdContent::Rival& rival : content.crowds.rivals) crowds.buildRival(rival);
    HudBuilder::build(scene, gameManager);
    addSoundPlayer(scene);
    addFrameRateOverlay(scene, content.scene.showFrameRate);
}

// Placed where the camera rig holds it for the player's starting crowd.
void GameSceneBuilder::addCamera(host::Scene& scene, const GameContent& content) {
    const SceneContent::Camera& rig = content.scene.camera;
    const float people = static_cast<float>(content.crowds.player.livePoints / livePointsPerMember);
    const float share = std::clamp(rig.humanPercent * people / 100.0f, 0.0f, 1.0f);
    host::GameObject& camera = scene.createObject("Main Camera");
    camera.setTag("MainCamera");
    const Vec3 crowd{content.crowds.player.position.x, PlayerController::staticYPos, content.crowds.player.position.z};
    camera.transform().setPosition(crowd + rig.offset + lerp(rig.minCameraPosOffset, rig.maxCameraPosOffset, share));
    camera.transform().setEulerAngles(lerp(rig.minEulerAngles, rig.maxEulerAngles, share));
    camera.addComponent<host::Camera>().fieldOfView = rig.fieldOfView;
    camera.addComponent<host::AudioSource>();
}

void GameSceneBuilder::addSoundPlayer(host::Scene& scene) {
    host::GameObject& object = scene.createObject("Sound Player");
    object.addComponent<host::AudioSource>();
    auto& sounds = object.addComponent<SoundPlayer>();
    sounds.gemSFX = {std::string(sound_names::gem)};
    sounds.breakSFX = {std::string(sound_names::campBreak)};
    sounds.powerUpSFX = {std::string(sound_names::powerUp)};
}

void GameSceneBuilder::addFrameRateOverlay(host::Scene& scene, bool shown) {
    host::GameObject& overlay = scene.createObject("FPS");
    overlay.addComponent<FPSDisplayer>();
    overlay.setActive(shown);
}
