/*
 * Gives arena tests a fixture that assembles a whole match in an engine of its own and steps it in
 * fixed frames. SetUp resets the shared state and marks the game as started; a test then calls
 * build, which creates the objects between beginBuilding and finishBuilding and runs one frame.
 * The builders store pointers to the parts in the fixture and in one Rival per enemy, so tests
 * reach components without searching. The pointers are null and the lookup helpers have nothing to
 * find until build has run.
 */
#pragma once
// A small gun arena built in code: the match counter, the in-game panel with the players-left text and the kill
// markers, the end screens under the object tagged "UI", the coin template, the shaking camera, the player with its
// weapon and armor effects, and rivals with their weapons, shot, ranges and death model. Contacts are handed to
// the components directly, as the physics would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/AttackInRange.h"
#include "arena/AttackInRangeChild.h"
#include "arena/CameraShake.h"
#include "arena/CustomCollider.h"
#include "arena/CustomColliderEnemy.h"
#include "arena/EnemyAnimatorController.h"
#include "arena/EnemyControl.h"
#include "arena/GameControl.h"
#include "arena/GunShotProjectile.h"
#include "arena/Player.h"
#include "arena/PlayerAnimatorController.h"
#include "arena/PlayerLeftText.h"
#include "arena/PlayerWeapon.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "host/navigation/NavAgent.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"
#include "host/ui/Text.h"
#include "host/view/Animator.h"
#include "host/view/ParticleEffect.h"
#include "match/GameManager.h"
#include "movement/PlayerController.h"

namespace arena_scene {

// A power of two, so the frame time is exact in binary and adding up frames brings no rounding
// drift. framesIn rounds to the nearest frame: 0.3 s is 19.2 frames, plus 0.5 gives 19.7, cut to
// 19.
inline constexpr float frameTime = 1.0f / 64;  // 0.75 s is 48 frames, 0.3 s about 19

// Frames in `seconds` at the fixture's frame time.
inline int framesIn(float seconds) { return static_cast<int>(seconds / frameTime + 0.5f); }

// One rival: its root (with the body collider that shots and the player's weapon touch) and its parts.
struct Rival {
    // Held as a Ref because a rival can be removed during a test, and isGone takes an empty Ref to
    // mean just that. The plain pointers below carry no such sign, so check isGone before using
    // them once a rival may have been knocked out.
    host::Ref<host::GameObject> root;
    host::BoxCollider* body = nullptr;
    host::Animator* animator = nullptr;
    host::GameObject* shotContainer = nullptr;
    GunShotProjectile* shot = nullptr;
    CustomColliderEnemy* shotExtra = nullptr;
    AttackInRange* nearRange = nullptr;
    AttackInRangeChild* farRange = nullptr;
};

class ArenaSceneTest : public ::testing::Test {
protected:
    // These are positions in the name list of addWeapons, so they must change together with it.
    // Sword is 0 and Rifle is 3; -1 matches no position and leaves all four weapons inactive.
    static constexpr int sword = 0;
    static constexpr int rifle = 3;
    static constexpr int noWeapon = -1;

    void SetUp() override {
        // The reset comes first so that it cannot undo the started flag set below.
        host::SharedFields::resetAll();
        engine.setFixedFrameTime(frameTime);
        GameManager::isGameStarted = true;
    }

    // Builds the arena with `rivals` rivals holding `weapon`, then runs its first frame.
    void build(int rivalCount, int heldWeapon = sword) {
        // Call this once per test: a second call would add another player and canvas to the same
        // scene and append to the rivals already listed.
        host::Scene& scene = engine.scene();
        scene.beginBuilding();
        scene.createObject("GameControl").addComponent<GameControl>();
        buildUi(scene);
        buildCoins(scene);
        camera = &scene.createObject("Camera").addComponent<CameraShake>();
        buildPlayer(scene);
        // The vector may move its Rival entries while it grows. That does no harm to the stored
        // pointers, which lead to scene objects and not into the vector, but a reference to an
        // entry should be taken only after build.
        for (int i = 0; i < rivalCount; ++i) rivals.push_back(buildRival(scene, i, heldWeapon));
        scene.finishBuilding();
        engine.runFrame();
    }

    host::Scene& scene() { return engine.scene(); }

    // One swing of the player's weapon, as a release of the stick starts it, up to its first contacts.
    void swing() {
        // buildPlayer leaves the container inactive, so switching it on is what begins a swing;
        // the frame that follows lets the weapon components see it. Use endSwing before the next
        // swing.
        weaponContainer->setActive(true);
        engine.runFrame();
    }
    // Lets the current swing run out.
    void endSwing() { engine.runFrames(framesIn(PlayerWeapon::swingSeconds) + 1); }

    // Knocked out: being removed in this frame, or removed already.
    static bool isGone(const Rival& rival) { return !rival.root || rival.root->isPendingDestroy(); }

    host::GameObject& ingameUi() { return *scene().find("Canvas")->findChild("Ingame_UI"); }
    bool screenOpen(const char* name) { return scene().findWithTag("UI")->findChild(name)->activeSelf(); }
    // The marker must be 1 to 4, the names that buildUi gives to the children; another number has
    // no object to look up.
    bool markerShown(int marker) { return ingameUi().findChild(std::to_string(marker))->activeSelf(); }

    host::Engine engine;
    CameraShake* camera = nullptr;
    host::GameObject* player = nullptr;
    Player* playerCharacter = nullptr;
    PlayerController* playerController = nullptr;
    host::Animator* playerAnimator = nullptr;
    host::GameObject* weaponContainer = nullptr;
    PlayerWeapon* weapon = nullptr;
    CustomCollider* weaponExtra = nullptr;
    host::GameObject* windEffect = nullptr;
    host::SphereCollider* armorPickup = nullptr;
    // Declared after the engine, so the Refs in here are destroyed before the engine is.
    std::vector<Rival> rivals;

private:
    void buildUi(host::Scene& scene) {
        host::GameObject& canvas = scene.createObject("Canvas");
        host::GameObject& ingame = scene.createObject("Ingame_UI", &canvas);
        host::GameObject& playersLeft = scene.createObject("Players Left", &ingame);
        playersLeft.addComponent<host::Text>();
        playersLeft.addComponent<PlayerLeftText>();
        // The markers are named by their number alone, which is how markerShown finds them, and
        // start hidden so that a test can see one appear.
        for (int marker = 1; marker <= 4; ++marker)
            scene.createObject(std::to_string(marker), &ingame).setActive(false);
        host::GameObject& screens = scene.createObject("End Screens", &canvas);
        // screenOpen finds the end screens through this tag, then picks Win_UI or Lose_UI by name.
        // Both start closed.
        screens.setTag("UI");
        scene.createObject("Win_UI", &screens).setActive(false);
        scene.createObject("Lose_UI", &screens).setActive(false);
    }

    void buildCoins(host::Scene& scene) {
        host::GameObject& coins = scene.createObject("Coins");
        host::GameObject& coin = scene.createObject("Coin", &coins);
        coin.setTag("Coin");
        coin.addComponent<host::Rigidbody>();
        // The template itself stays inactive, so it takes no part in the scene as a coin of its
        // own.
        coin.setActive(false);
    }

    static host::GameObject& addWeapons(host::Scene& scene, host::GameObject& character, int held) {
        host::GameObject& weapons = scene.createObject("Weapons", &character);
        int index = 0;
        // Exactly one weapon is active when held is 0 to 3. With held 3 the comparison fails for
        // 0, 1 and 2 and holds for Rifle; with -1 it fails four times.
        for (const char* name : {"Sword", "Shovel", "Shuriken", "Rifle"})
            scene.createObject(name, &weapons).setActive(index++ == held);
        return weapons;
    }

    static void addDeathModel(host::Scene& scene, host::GameObject& character) {
        host::GameObject& model = scene.createObject("Death Model", &character);
        // Tipped a quarter turn about the x axis relative to the character, and inactive until
        // something shows it.
        model.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
        model.setActive(false);
    }

    void buildPlayer(host::Scene& scene) {
        player = &scene.createObject("Player");
        player->setTag("Player");
        player->addComponent<host::SphereCollider>();
        playerController = &player->addComponent<PlayerController>();
        playerCharacter = &player->addComponent<Player>();
        playerCharacter->ps = player->addComponent<host::ParticleEffect>();
        player->addComponent<PlayerAnimatorController>();
        playerAnimator = &scene.createObject("Model", player).addComponent<host::Animator>();
        addWeapons(scene, *player, sword);
        // A second object named Sword, directly under the player and apart from the one under
        // Weapons. It stays active itself; only the wind effect below it starts hidden.
        host::GameObject& swordSwing = scene.createObject("Sword", player);
        windEffect = &scene.createObject("WindVFX", &swordSwing);
        windEffect->setActive(false);
        host::GameObject& gun = scene.createObject("PlayerGun", player);
        gun.setTag("PlayerGun");
        weaponContainer = &scene.createObject("Gun Shot Projectile", &gun);
        // The hit volume and the extra volume nested in it each have their own trigger collider
        // and component, so a test can hand a contact to either one. Both hang under the container
        // and go on and off with it.
        host::GameObject& hitVolume = scene.createObject("Hit Volume", weaponContainer);
        hitVolume.addComponent<host::SphereCollider>().setTrigger(true);
        weapon = &hitVolume.addComponent<PlayerWeapon>();
        host::GameObject& extra = scene.createObject("Extra Volume", &hitVolume);
        extra.addComponent<host::SphereCollider>().setTrigger(true);
        weaponExtra = &extra.addComponent<CustomCollider>();
        // Switched off only after its children are in place, so the first frame in build passes
        // without a swing.
        weaponContainer->setActive(false);
        addDeathModel(scene, *player);
        // The armor is a separate object in the scene, not a child of the player; tests pass its
        // collider as the contact.
        host::GameObject& armor = scene.createObject("Armor");
        armor.setTag("Armor");
        armorPickup = &armor.addComponent<host::SphereCollider>();
    }

    Rival buildRival(host::Scene& scene, int index, int weaponHeld) {
        Rival rival;
        rival.root = scene.createObject("Enemy " + std::to_string(index));
        rival.root->setTag("Enemy");
        // Rivals stand in a row 10 apart: index 0 at (10, 0, 5), index 1 at (20, 0, 5). None
        // shares the player's place, which is left at its default.
        rival.root->transform().setPosition({10.0f * static_cast<float>(index + 1), 0.0f, 5.0f});
        rival.root->addComponent<host::NavAgent>();
        rival.root->addComponent<EnemyControl>();
        rival.root->addComponent<EnemyAnimatorController>();
        rival.body = &rival.root->addComponent<host::BoxCollider>();
        rival.animator = &scene.createObject("Model", rival.root.get()).addComponent<host::Animator>();
        addWeapons(scene, *rival.root, weaponHeld);
        rival.shotContainer = &scene.createObject("Gun Shot Projectile", rival.root.get());
        host::GameObject& shot = scene.createObject("Shot", rival.shotContainer);
        shot.addComponent<host::SphereCollider>().setTrigger(true);
        rival.shot = &shot.addComponent<GunShotProjectile>();
        host::GameObject& extra = scene.createObject("Extra Volume", &shot);
        extra.addComponent<host::SphereCollider>().setTrigger(true);
        rival.shotExtra = &extra.addComponent<CustomColliderEnemy>();
        // The shot starts inactive like the player's weapon, so a rival is not firing when the
        // first frame runs.
        rival.shotContainer->setActive(false);
        host::GameObject& ranges = scene.createObject("Ranges", rival.root.get());
        host::GameObject& nearRange = scene.createObject("Near Range", &ranges);
        rival.nearRange = &nearRange.addComponent<AttackInRange>();
        // The far range is nested in the near range, not beside it, so the two components sit on
        // parent and child.
        host::GameObject& farRange = scene.createObject("Far Range", &nearRange);
        rival.farRange = &farRange.addComponent<AttackInRangeChild>();
        addDeathModel(scene, *rival.root);
        return rival;
    }
};

}  // namespace arena_scene
