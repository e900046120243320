/*
 * Gives the detector tests a fixture that owns an engine and keeps plain pointers to the parts
 * they read. A test first sets the store, the services or withPhysics, then calls build(), which
 * creates the whole scene and runs one frame; rivals and camps join the running scene afterwards,
 * and startMatch() opens the match. Contacts go straight to the detector's handlers through enter,
 * stay and leave, while engine frames move time on. Results are read back from the animators, the
 * audio histories, the recording services, the wallet and the texts.
 */
#pragma once
// A small scene for the player's attack detector: the player's crowd of 37 members (each with its animation
// handler and a rock to throw) and its attack-range child "collider" carrying the detector; rival crowds; camp
// objects with a broken template; the main camera's audio source, the sound player, the leaderboard and the wallet.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/EnemyDetect.h"
#include "crowds/CollectAlly.h"
#include "crowds/CollectAllyEnemy.h"
#include "crowds/Destructable.h"
#include "economy/YearPoints.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/CharacterMover.h"
#include "host/physics/PhysicsModule.h"
#include "host/services/RecordingDevice.h"
#include "host/services/RecordingHaptics.h"
#include "host/ui/Text.h"
#include "host/view/Animator.h"
#include "host/view/AudioSource.h"
#include "host/view/Camera.h"
#include "host/view/MeshRenderer.h"
#include "host/view/ParticleEffect.h"
#include "hud/LeaderboardHandler.h"
#include "hud/SoundPlayer.h"
#include "hud/VFXHandler.h"
#include "match/GameManager.h"
#include "movement/PlayerController.h"
#include "support/MemberBuilder.h"
#include "years/AnimatorHandler.h"
#include "years/ChangeEra.h"
#include "years/EnemyYear.h"
#include "years/MovementRotationProjectile.h"
#include "years/PlayerYear.h"

namespace detector_scene {

using member_builder::makePath;

// A power of two, so sums of frame times are exact in floating point and tests may compare times
// for equality: 0.125 s is 8 frames, 0.75 s is 48 and 3 s is 192.
inline constexpr float frameTime = 1.0f / 64;
inline constexpr int rivalLivePoints = 1000;
inline constexpr float attackRange = 10.0f;  // edge of the square attack-range volume around the player

class DetectorSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The match flags in GameManager are static and tests set them, so shared state is reset
        // before each scene; otherwise a started or finished match could carry over into the next
        // test.
        host::SharedFields::resetAll();
        engine.setFixedFrameTime(frameTime);
    }

    // Builds the scene (after the test has set the store and services) and runs its first frame.
    void build() {
        // withPhysics is read just here, so setting it after build() changes nothing.
        if (withPhysics) engine.addModule(std::make_unique<host::PhysicsModule>());
        host::Scene& scene = engine.scene();
        scene.beginBuilding();
        // Inactive parent for objects that serve as patterns. It has to exist before buildPlayer
        // and addCamp, which create the rock and the broken camp objects under it.
        templates = &scene.createObject("templates");
        templates->setActive(false);
        buildServices(scene);
        buildPlayer(scene);
        scene.finishBuilding();
        engine.runFrame();
    }

    void buildServices(host::Scene& scene) {
        host::GameObject& camera = scene.createObject("Main Camera");
        camera.setTag("MainCamera");
        camera.addComponent<host::Camera>();
        cameraAudio = &camera.addComponent<host::AudioSource>();
        host::GameObject& sounds = scene.createObject("Sounds");
        soundAudio = &sounds.addComponent<host::AudioSource>();
        sounds.addComponent<SoundPlayer>().breakSFX = {"break"};
        host::GameObject& hud = scene.createObject("Hud");
        wallet = &hud.addComponent<YearPoints>();
        leaderboard = &hud.addComponent<LeaderboardHandler>();
        // The lines are stored in rank order, so texts[0] shows the first place.
        for (int line = 0; line < 4; ++line)
            leaderboard->texts.emplace_back(
                scene.createObject("Line " + std::to_string(line), &hud).addComponent<host::Text>());
        yearText = &makePath(scene, scene.createObject("Health"), "Player Year Text").addComponent<host::Text>();
    }

    void buildPlayer(host::Scene& scene) {
        host::GameObject& rock = scene.createObject("Rock projectile", templates);
        rock.addComponent<MovementRotationProjectile>().speed = 0.0f;
        scene.createObject("model", &rock);

        player = &member_builder::buildCrowd(scene, "Player", member_builder::player);
        player->setTag("Player");
        player->addComponent<host::CharacterMover>();
        player->addComponent<PlayerController>();
        playerYear = &player->addComponent<PlayerYear>();
        collectAlly = &player->addComponent<CollectAlly>();
        auto& vfx = player->addComponent<VFXHandler>();
        recruitEffect = &scene.createObject("Effect", player).addComponent<host::ParticleEffect>();
        vfx.particleVFX.emplace_back(*recruitEffect);
        changeEra = &player->addComponent<ChangeEra>();
        // Animators are collected in slot order, one for each slot, and the list is never cleared,
        // so build() may run once per fixture. All members share the same rock as their one thing
        // to throw.
        for (int slot = 0; slot < memberSlotCount; ++slot) {
            host::GameObject& member = member_builder::memberOf(*player, member_builder::player, slot);
            animators.push_back(&member.addComponent<host::Animator>());
            member.addComponent<AnimatorHandler>().objectsToThrow = {rock};
        }
        // The crowd must come with a child of this name, since the pointer is used unchecked. The
        // range is set by scaling that child to 10 by 2 by 10.
        host::GameObject& range = *player->findChild("collider");
        range.transform().setLocalScale({attackRange, 2.0f, attackRange});
        range.addComponent<host::BoxCollider>().setTrigger(true);
        detector = &range.addComponent<EnemyDetect>();
        detector->throwSFX = {"throw"};
        detector->shotSFX = {"shot"};
    }

    // The rival has a collider but no rigidbody; a test that wants real contacts adds one itself.
    host::GameObject& addRival(const std::string& name) {
        host::GameObject& rival = engine.scene().createObject(name);
        rival.setTag("Enemy");
        rival.addComponent<EnemyYear>();
        rival.addComponent<CollectAllyEnemy>().livePoints = rivalLivePoints;
        rival.addComponent<host::BoxCollider>();
        return rival;
    }

    // The broken object is created first because destroyedObject refers to it. isAlly picks the
    // reward: three allies when true, fifty years when false.
    host::GameObject& addCamp(const std::string& name, bool isAlly) {
        host::GameObject& broken = engine.scene().createObject(name + " broken", templates);
        host::GameObject& camp = engine.scene().createObject(name);
        camp.setTag("Destructable");
        camp.addComponent<host::MeshRenderer>();
        camp.addComponent<host::BoxCollider>();
        auto& destructable = camp.addComponent<Destructable>();
        destructable.isAlly = isAlly;
        destructable.destroyedObject = broken;
        return camp;
    }

    // Needs build() first, as the leaderboard is null until then.
    void startMatch() {
        GameManager::isGameStarted = true;
        leaderboard->OnGameStart();
    }

    // These call the handlers at once, so a test can look at the detector's target before another
    // frame runs. The object must have a collider, because the lookup is dereferenced unchecked.
    static host::Collider& colliderOf(host::GameObject& object) { return *object.getComponent<host::Collider>(); }
    void enter(host::GameObject& object) { detector->OnTriggerEnter(colliderOf(object)); }
    void stay(host::GameObject& object) { detector->OnTriggerStay(colliderOf(object)); }
    void leave(host::GameObject& object) { detector->OnTriggerExit(colliderOf(object)); }

    // Runs `frames` frames; before each, the objects in `inside` report a stay contact, in order, as the
    // physics step would.
    void runWithStays(int frames, const std::vector<host::GameObject*>& inside) {
        for (int frame = 0; frame < frames; ++frame) {
            // The list may still name an object that no longer has a collider; skipping it keeps
            // colliderOf from dereferencing null.
            for (host::GameObject* object : inside)
                if (object->getComponent<host::Collider>()) stay(*object);
            engine.runFrame();
        }
    }

    static int livePointsOf(const host::GameObject& rival) {
        return rival.getComponent<CollectAllyEnemy>()->livePoints;
    }
    double now() const { return engine.time().time; }
    // The casts are unchecked, so a service that a test puts in place must be a recording one too.
    host::RecordingHaptics& haptics() { return static_cast<host::RecordingHaptics&>(engine.haptics()); }
    host::RecordingDevice& device() { return static_cast<host::RecordingDevice&>(engine.device()); }
    // Counts since the scene was built, over all members: one strike by the full crowd adds
    // memberSlotCount.
    int fireTriggers() const {
        int count = 0;
        for (const host::Animator* animator : animators) count += animator->triggerCount("FireTrigger");
        return count;
    }
    // Clip names in the order they were requested. The break sound is not among them, as it goes
    // to soundAudio.
    std::vector<std::string> cameraSounds() const {
        std::vector<std::string> names;
        for (const auto& request : cameraAudio->history()) names.push_back(request.clip.name);
        return names;
    }

    bool withPhysics = false;  // real contacts instead of calls to the detector's contact handlers
    host::Engine engine;
    // None of these pointers own anything: they point into the engine's scene and are null until
    // build() has run.
    host::GameObject* templates = nullptr;
    host::GameObject* player = nullptr;
    PlayerYear* playerYear = nullptr;
    CollectAlly* collectAlly = nullptr;
    ChangeEra* changeEra = nullptr;
    EnemyDetect* detector = nullptr;
    std::vector<host::Animator*> animators;
    host::ParticleEffect* recruitEffect = nullptr;
    host::AudioSource* cameraAudio = nullptr;
    host::AudioSource* soundAudio = nullptr;
    YearPoints* wallet = nullptr;
    LeaderboardHandler* leaderboard = nullptr;
    host::Text* yearText = nullptr;
};

}  // namespace detector_scene
