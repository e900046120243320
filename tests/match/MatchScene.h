/*
 * build() turns a Layout into a whole scene, and MatchTest registers it as the builder of scene 1,
 * so a reload makes a fresh copy from the same layout. Tests change the layout first, then call
 * load(), then reach objects through the accessors. These search the current scene on each call,
 * so they stay valid across reloads, but they dereference the result unchecked and need the object
 * to exist. Object names and paths are the link between the build functions and the accessors and
 * must be changed together.
 */
#pragma once
// A small game scene built in code for the match tests: two level layouts, the HUD with the end screens and the
// gem counter, the player's crowd and rival crowds, each with the components a match needs.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "crowds/CollectAlly.h"
#include "crowds/CollectAllyEnemy.h"
#include "crowds/CrowdHandlerEnemy.h"
#include "crowds/CrowdHandlerPlayer.h"
#include "crowds/EnemyHealthBar.h"
#include "crowds/HealthBar.h"
#include "economy/ShopSystem.h"
#include "economy/YearPoints.h"
#include "host/core/Engine.h"
#include "host/core/Shared.h"
#include "host/services/RecordingAnalytics.h"
#include "host/services/RecordingAttribution.h"
#include "host/store/Store.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/view/Animator.h"
#include "host/view/ParticleEffect.h"
#include "hud/LeaderboardHandler.h"
#include "hud/PopTextHandler.h"
#include "hud/VFXHandler.h"
#include "match/GameLostCanvasActivater.h"
#include "match/GameManager.h"
#include "support/MemberBuilder.h"
#include "support/PopTextSlots.h"
#include "years/EnemyChangeEra.h"
#include "years/EnemyYear.h"
#include "years/PlayerYear.h"

namespace match_scene {

using member_builder::makePath;

// Assigned by rival index and reused in a cycle, so rival 6 is "Blue" again.
inline constexpr const char* rivalColors[] = {"Blue", "Green", "Pink", "Purple", "Red", "Yellow"};

struct Rival {
    int livePoints = 100;
    float year = 100.0f;
};

struct Layout {
    int playerLivePoints = 100;
    // One rival by default, because a scene with none is won at its first frame.
    std::vector<Rival> rivals{Rival{}};
    bool rivalInsideSecondLayout = false;  // one more "Enemy" object, inside "Layout 1"
};

// Used both to name a rival when it is built and to find it again in MatchTest::rival().
inline std::string rivalName(std::size_t index) { return "Rival " + std::to_string(index); }

// Tests address the layouts as child 0 and child 1 of "Levels", so they must be created in this
// order.
inline void buildLevels(host::Scene& scene, const Layout& layout) {
    host::GameObject& levels = scene.createObject("Levels");
    scene.createObject("Layout 0", &levels);
    host::GameObject& second = scene.createObject("Layout 1", &levels);
    // Carries just the tag and no components, which is enough to be counted as a rival.
    if (layout.rivalInsideSecondLayout) scene.createObject("Hidden Rival", &second).setTag("Enemy");
}

inline void buildPlayer(host::Scene& scene, const Layout& layout, host::GameObject& ragdoll) {
    host::GameObject& player = scene.createObject("Player");
    player.setTag("Player");
    player.addComponent<PlayerYear>();
    // Set while the scene is being built, so the value is in place before the first frame, when
    // the crowd counts its people.
    player.addComponent<CollectAlly>().livePoints = layout.playerLivePoints;
    // The player and all rivals refer to the same template object, which build() therefore creates
    // before them.
    player.addComponent<CrowdHandlerPlayer>().ragdollBody = ragdoll;
    auto& vfx = player.addComponent<VFXHandler>();
    vfx.particleVFX.emplace_back(scene.createObject("Effect", &player).addComponent<host::ParticleEffect>());
    host::GameObject& confetti = scene.createObject("Confetti", &player);
    // Starts switched off, so that a later activation can be noticed.
    confetti.setActive(false);
    vfx.winVFX.emplace_back(confetti);
    scene.createObject("Animator", &player).addComponent<host::Animator>();
}

// Builds one rival crowd. The index decides its name and colour, while the setup gives its year
// and live points.
inline void buildRival(host::Scene& scene, std::size_t index, const Rival& setup, host::GameObject& ragdoll) {
    host::GameObject& rival = scene.createObject(rivalName(index));
    rival.setTag("Enemy");
    rival.addComponent<EnemyYear>().enemyYearValue = setup.year;
    rival.addComponent<CollectAllyEnemy>().livePoints = setup.livePoints;
    rival.addComponent<CrowdHandlerEnemy>().ragdollBody = ragdoll;
    rival.addComponent<EnemyHealthBar>();
    rival.addComponent<EnemyChangeEra>().color = rivalColors[index % std::size(rivalColors)];
    makePath(scene, rival, "EnemyCanvas/Enemy Year Text").addComponent<host::Text>();
    // rivalBarValue() looks the slider up by this same path.
    makePath(scene, rival, "EnemyCanvas/Bar").addComponent<host::Slider>();
}

inline void buildEndScreen(host::Scene& scene, host::GameObject& canvas, const std::string& screen) {
    // The placeholder text shows whether a match has written to the screen: it stays "authored"
    // until something replaces it. screenText() reads the same path.
    makePath(scene, canvas, screen + "/Popup/Frame/TextFrame/Text_Value").addComponent<host::Text>().text = "authored";
    // Hidden only after the path below it exists; findChild() returns the top object that
    // makePath() has just created.
    canvas.findChild(screen)->setActive(false);
}

// The in-match panel is the first child of "Canvas"; it and the menu start hidden, as a match may leave them.
inline void buildHud(host::Scene& scene) {
    host::GameObject& canvas = scene.createObject("Canvas");
    // Has to be created before the end screens and the menu, or it would no longer be the first
    // child.
    scene.createObject("Ingame_UI", &canvas).setActive(false);
    buildEndScreen(scene, canvas, "Win_UI");
    buildEndScreen(scene, canvas, "Lose_UI");
    makePath(scene, canvas, "MainMenu_UI/Gem_Count").addComponent<host::Text>();
    canvas.findChild("MainMenu_UI")->setActive(false);
    // The year text and the health bar sit on objects of their own outside "Canvas"; playerBar()
    // finds the bar by the name "Parent (health)".
    makePath(scene, scene.createObject("Health"), "Player Year Text").addComponent<host::Text>();
    host::GameObject& bar = scene.createObject("Parent (health)");
    bar.addComponent<host::Slider>();
    bar.addComponent<HealthBar>();
}

// Puts the match-wide components on one object. The accessors find them by type, so a second
// instance of one of these types in the scene would make the lookups ambiguous.
inline void buildMatchObject(host::Scene& scene) {
    host::GameObject& match = scene.createObject("Match");
    match.addComponent<GameManager>();
    match.addComponent<YearPoints>();
    match.addComponent<GameLostCanvasActivater>();
    match.addComponent<ShopSystem>();
    pop_text_slots::add(scene, match);
    auto& leaderboard = match.addComponent<LeaderboardHandler>();
    for (int line = 0; line < 4; ++line)
        leaderboard.texts.emplace_back(
            scene.createObject("Line " + std::to_string(line), &match).addComponent<host::Text>());
}

inline void build(host::Scene& scene, const Layout& layout) {
    host::GameObject& ragdoll = scene.createObject("Ragdoll");
    // Inactive, so the template itself takes no part in the match.
    ragdoll.setActive(false);
    buildLevels(scene, layout);
    buildPlayer(scene, layout, ragdoll);
    // The position in the layout's list becomes the rival's index, so rival(1) in a test is
    // layout.rivals[1].
    for (std::size_t i = 0; i < layout.rivals.size(); ++i) buildRival(scene, i, layout.rivals[i], ragdoll);
    buildMatchObject(scene);
    buildHud(scene);
}

// Notes at every late update whether the watched object still exists.
class PresenceProbe : public host::ComponentOf<PresenceProbe> {
public:
    host::Ref<host::GameObject> watched;
    // Holds just the answer of the latest late update; each one overwrites the one before.
    bool seenAtLateUpdate = false;
    void OnLateUpdate() override { seenAtLateUpdate = static_cast<bool>(watched); }
};

// Loads the built scene as the game scene (index 1) and reaches its components.
class MatchTest : public ::testing::Test {
protected:
    // A power of two is exact in binary, so 64 frames sum to one second without rounding error.
    static constexpr float frameTime = 1.0f / 64;
    static constexpr int framesPerSecond = 64;

    void SetUp() override {
        // Shared match state outlives a single engine, so it is cleared before a scene is built.
        host::SharedFields::resetAll();
        engine.setFixedFrameTime(frameTime);
        // Captures the fixture rather than a copy of the layout, so changes made after SetUp() but
        // before a load still count.
        engine.scenes().add(1, [this](host::Scene& scene) { build(scene, layout); });
    }

    // Loads the scene and runs its first frame.
    void load() {
        engine.loadSceneNow(1);
        // Work the components do in their first frame, such as counting crowds, is done by the
        // time a test goes on.
        engine.runFrame();
    }
    void runUntilWon() {
        // The limit of ten frames turns a win that does not come into a failed test instead of an
        // endless loop. The assertion leaves only this helper, so the calling test still runs on.
        for (int frame = 0; frame < 10 && !GameManager::isGameFinished; ++frame) engine.runFrame();
        ASSERT_TRUE(GameManager::isGameFinished);
    }

    host::Scene& scene() { return engine.scene(); }
    host::Store& store() { return engine.store(); }
    GameManager& gameManager() { return *scene().findObjectOfType<GameManager>(); }
    YearPoints& wallet() { return *scene().findObjectOfType<YearPoints>(); }
    ShopSystem& shop() { return *scene().findObjectOfType<ShopSystem>(); }
    LeaderboardHandler& leaderboard() { return *scene().findObjectOfType<LeaderboardHandler>(); }
    // Not usable after a loss, when the player object is gone; look it up with scene().find() to
    // test for that.
    host::GameObject& playerObject() { return *scene().find("Player"); }
    PlayerYear& playerYear() { return *playerObject().getComponent<PlayerYear>(); }
    CollectAlly& playerPoints() { return *playerObject().getComponent<CollectAlly>(); }
    int playerMembers() { return playerObject().getComponent<CrowdHandlerPlayer>()->PeopleInCrowd(); }
    float playerBar() { return scene().find("Parent (health)")->getComponent<host::Slider>()->value(); }
    host::GameObject& rival(std::size_t index) { return *scene().find(rivalName(index)); }
    EnemyYear& rivalYear(std::size_t index) { return *rival(index).getComponent<EnemyYear>(); }
    CollectAllyEnemy& rivalPoints(std::size_t index) { return *rival(index).getComponent<CollectAllyEnemy>(); }
    EnemyHealthBar& rivalBar(std::size_t index) { return *rival(index).getComponent<EnemyHealthBar>(); }
    int rivalMembers(std::size_t index) { return rival(index).getComponent<CrowdHandlerEnemy>()->PeopleInCrowd(); }
    float rivalBarValue(std::size_t index) {
        return rival(index).find("EnemyCanvas/Bar")->getComponent<host::Slider>()->value();
    }
    // Goes through the canvas to its direct child, so hidden panels can be reached too.
    host::GameObject& screen(const char* name) { return *scene().find("Canvas")->findChild(name); }
    // The reference points into the text component, so it must not be kept across a reload.
    const std::string& screenText(const char* name) {
        return screen(name).find("Popup/Frame/TextFrame/Text_Value")->getComponent<host::Text>()->text;
    }
    // Ragdoll copies made so far (the template itself not counted).
    int ragdollCount() {
        int count = 0;
        scene().forEachObject([&count](host::GameObject& o) { count += o.name() == "Ragdoll" ? 1 : 0; });
        // Copies are recognised by sharing the template's name: three objects called "Ragdoll"
        // mean two copies.
        return count - 1;
    }
    // An unchecked cast, which relies on the engine holding the recording kind of service.
    host::RecordingAnalytics& analytics() { return static_cast<host::RecordingAnalytics&>(engine.analytics()); }
    host::RecordingAttribution& attribution() { return static_cast<host::RecordingAttribution&>(engine.attribution()); }

    // Declared before the engine and so destroyed after it, which keeps the layout alive for as
    // long as the registered builder can refer to it.
    Layout layout;
    host::Engine engine;
};

}  // namespace match_scene
