/*
 * Checks what a scene load keeps and removes, and how loading an unregistered index fails. Scenes
 * are build functions registered under an index; loadSceneNow switches at once, while loadScene
 * leaves a request. A component counting its created hooks shows how often scene 1 was built.
 */
#include <gtest/gtest.h>

#include "host/core/Engine.h"
#include "host/core/Shared.h"

using namespace host;

namespace {

// A component with a shared field, as game components have them.
class Counter : public ComponentOf<Counter> {
public:
    // Static, so the count outlives scenes and engines; the test resets it first to start from 0.
    inline static Shared<int> loads{0};
    void OnCreated() override { loads += 1; }
};

class Loader : public ComponentOf<Loader> {
public:
    // Belongs to the scene it asks for, so a frame that updates it ends in another reload.
    void OnUpdate() override { engine().loadScene(1); }
};

TEST(SceneLoadTest, AReloadReplacesSceneObjectsAndKeepsSurvivorsAndSharedFields) {
    SharedFields::resetAll();
    Engine engine;
    engine.setFixedFrameTime(0.02f);
    engine.scenes().add(0, [](Scene& scene) {
        GameObject& boot = scene.createObject("boot");
        boot.keepAcrossLoads();
        scene.createObject("boot-only");
    });
    engine.scenes().add(1, [](Scene& scene) {
        scene.createObject("game").addComponent<Counter>();
        scene.createObject("reloader").addComponent<Loader>();
    });
    engine.loadSceneNow(0);
    const Ref<GameObject> boot = engine.scene().find("boot");
    const Ref<GameObject> bootOnly = engine.scene().find("boot-only");
    engine.loadScene(1);
    EXPECT_EQ(engine.activeSceneIndex(), 0);  // the load waits for the end of the frame
    engine.runFrame();
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    EXPECT_TRUE(boot);
    EXPECT_FALSE(bootOnly);
    // One, not two: the reloader arrived as this frame ended and has had no update yet.
    EXPECT_EQ(Counter::loads, 1);

    const Ref<GameObject> firstGame = engine.scene().find("game");
    engine.runFrame();  // the loader asks for a reload
    EXPECT_FALSE(firstGame);
    EXPECT_NE(engine.scene().find("game"), nullptr);
    // Had the old game and reloader stayed, this would be 5.
    EXPECT_EQ(engine.scene().findAllWithTag("Untagged").size(), 3u);  // boot, game, reloader
    EXPECT_EQ(Counter::loads, 2);

    SharedFields::resetAll();
    EXPECT_EQ(Counter::loads, 0);
}

TEST(SceneLoadTest, LoadingAnUnknownSceneIsRefusedWithItsIndex) {
    Engine engine;
    EXPECT_THROW(
        {
            try {
                engine.loadSceneNow(7);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "no scene is registered at build index 7");
                // Passes the exception on to EXPECT_THROW, which would fail if it were swallowed
                // here.
                throw;
            }
        },
        std::invalid_argument);
}

}  // namespace
