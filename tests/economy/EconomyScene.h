#pragma once
// A small game scene built in code for the economy tests: the player's crowd with its controller, year, attack
// detector and power-ups; the main menu with the gem counter and the three upgrade panels; the in-match timer bars;
// the wallet, the shop, the pop texts and the sound player.
#include <gtest/gtest.h>

#include <string>

#include "combat/EnemyDetect.h"
#include "economy/PlayerPowerUps.h"
#include "economy/PowerUpPickup.h"
#include "economy/ShopSystem.h"
#include "economy/YearPoints.h"
#include "host/core/Engine.h"
#include "host/core/Shared.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/SphereCollider.h"
#include "host/store/Store.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/view/AudioSource.h"
#include "host/view/ParticleEffect.h"
#include "hud/PopTextHandler.h"
#include "hud/SoundPlayer.h"
#include "hud/VFXHandler.h"
#include "match/GameManager.h"
#include "movement/PlayerController.h"
#include "support/MemberBuilder.h"
#include "support/PopTextSlots.h"
#include "years/PlayerYear.h"

namespace economy_scene {

using member_builder::makePath;

inline constexpr const char* timerBars[] = {"SpeedTimer_Fill", "DamageTimer_Fill", "FireRateTimer_Fill"};

inline void buildPlayer(host::Scene& scene) {
    host::GameObject& player = scene.createObject("Player");
    player.setTag("Player");
    player.addComponent<PlayerController>();
    player.addComponent<PlayerYear>();
    player.addComponent<VFXHandler>().particleVFX.emplace_back(
        scene.createObject("Effect", &player).addComponent<host::ParticleEffect>());
    player.addComponent<PlayerPowerUps>();
    player.addComponent<host::BoxCollider>().setTrigger(true);
    scene.createObject("collider", &player).addComponent<EnemyDetect>();
    makePath(scene, scene.createObject("Health"), "Player Year Text").addComponent<host::Text>();
}

// A panel whose second child is its level object (level text on the level's second child) and whose last child
// is the buy button with the price text one level below it.
inline void buildUpgradePanel(host::Scene& scene, host::GameObject& upgrades, const char* name, const char* level) {
    host::GameObject& panel = scene.createObject(name, &upgrades);
    scene.createObject("Title", &panel).addComponent<host::Text>().text = "authored";
    host::GameObject& levelObject = scene.createObject(level, &panel);
    scene.createObject("Label", &levelObject).addComponent<host::Text>().text = "LEVEL";
    scene.createObject("Value", &levelObject).addComponent<host::Text>().text = "authored";
    makePath(scene, panel, "Buy/Label").addComponent<host::Text>().text = "authored";
}

// The in-match panel is the first child of "Canvas"; it and the menu start hidden, as a match may leave them.
inline void buildCanvas(host::Scene& scene) {
    host::GameObject& canvas = scene.createObject("Canvas");
    host::GameObject& inMatch = scene.createObject("Ingame_UI", &canvas);
    host::GameObject& timers = scene.createObject("Timers", &inMatch);
    for (const char* bar : timerBars) {
        host::GameObject& object = scene.createObject(bar, &timers);
        object.addComponent<host::Image>();
        object.setActive(false);
    }
    inMatch.setActive(false);
    host::GameObject& menu = scene.createObject("MainMenu_UI", &canvas);
    makePath(scene, menu, "Gem_Count/Label").addComponent<host::Text>();
    host::GameObject& upgrades = scene.createObject("Upgrades", &menu);
    buildUpgradePanel(scene, upgrades, "Upgrade_Speed", "Level_Speed");
    buildUpgradePanel(scene, upgrades, "Upgrade_Year", "Level_Year");
    buildUpgradePanel(scene, upgrades, "Upgrade_FireRate", "Level_Range");
    menu.setActive(false);
}

inline void buildMatchObject(host::Scene& scene) {
    host::GameObject& match = scene.createObject("Match");
    match.addComponent<YearPoints>();
    match.addComponent<ShopSystem>();
    pop_text_slots::add(scene, match);
    match.addComponent<host::AudioSource>();
    match.addComponent<SoundPlayer>().powerUpSFX = {"power-up"};
}

inline void build(host::Scene& scene) {
    buildPlayer(scene);
    buildCanvas(scene);
    buildMatchObject(scene);
}

// Loads the built scene as the game scene (index 1), with the store set beforehand, and reaches its parts.
class EconomyTest : public ::testing::Test {
public:
    static constexpr float frameTime = 1.0f / 64;
    static constexpr int framesPerSecond = 64;

protected:
    void SetUp() override {
        host::SharedFields::resetAll();
        engine.setFixedFrameTime(frameTime);
        engine.scenes().add(1, [](host::Scene& scene) { build(scene); });
    }

    // Loads the scene and runs its first frame.
    void load() {
        engine.loadSceneNow(1);
        engine.runFrame();
    }
    void startMatch() { GameManager::isGameStarted = true; }

    host::Scene& scene() { return engine.scene(); }
    host::Store& store() { return engine.store(); }
    int stored(const std::string& key) { return store().getInt(key, -1); }
    YearPoints& wallet() { return *scene().findObjectOfType<YearPoints>(); }
    ShopSystem& shop() { return *scene().findObjectOfType<ShopSystem>(); }
    host::GameObject& player() { return *scene().find("Player"); }
    PlayerYear& playerYear() { return *player().getComponent<PlayerYear>(); }
    PlayerController& controller() { return *player().getComponent<PlayerController>(); }
    PlayerPowerUps& powerUps() { return *player().getComponent<PlayerPowerUps>(); }
    EnemyDetect& detector() { return *player().findChild("collider")->getComponent<EnemyDetect>(); }
    const std::string& yearText() {
        return scene().find("Health")->find("Player Year Text")->getComponent<host::Text>()->text;
    }
    const std::string& menuText(const std::string& path) {
        return scene().find("Canvas")->find("MainMenu_UI/" + path)->getComponent<host::Text>()->text;
    }
    const std::string& gemCountText() { return menuText("Gem_Count/Label"); }
    const std::string& levelText(const char* panel, const char* level) {
        return menuText(std::string("Upgrades/") + panel + "/" + level + "/Value");
    }
    const std::string& priceText(const char* panel) {
        return menuText(std::string("Upgrades/") + panel + "/Buy/Label");
    }
    host::GameObject& timerBar(const char* name) {
        return *scene().find("Canvas")->find(std::string("Ingame_UI/Timers/") + name);
    }
    float fill(const char* name) { return timerBar(name).getComponent<host::Image>()->fillAmount; }

    // A pickup of `type` in the arena, with its trigger volume.
    PowerUpPickup& pickup(int type) {
        host::GameObject& object = scene().createObject("Pickup");
        object.addComponent<host::SphereCollider>().setTrigger(true);
        auto& pickup = object.addComponent<PowerUpPickup>();
        pickup.powerUpType = type;
        return pickup;
    }
    // The player's crowd touches a new pickup of `type`, which goes at the end of the frame.
    void take(int type) { pickup(type).OnTriggerEnter(*player().getComponent<host::BoxCollider>()); }

    host::Engine engine;
};

}  // namespace economy_scene
