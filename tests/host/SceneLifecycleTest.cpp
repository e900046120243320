/*
 * Checks when the engine calls a component's hooks and when destroyed objects really go. A
 * recorder component appends its label and the hook name to one shared list, and the hook tests
 * compare that list with an exact sequence, so a missing, extra or misplaced call fails. The
 * fixture empties the list and fixes the frame time first, so time advances by counted frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Engine.h"

using namespace host;

namespace {

// Recorders reach it without a reference to the test; being global it outlasts each test, so SetUp
// has to empty it.
std::vector<std::string> calls;

// Writes every hook it receives, prefixed with its label.
class HookRecorder : public ComponentOf<HookRecorder> {
public:
    explicit HookRecorder(std::string name) : label(std::move(name)) {}
    std::string label;
    void note(const char* hook) { calls.push_back(label + ":" + hook); }
    void OnCreated() override { note("created"); }
    void OnEnabled() override { note("enabled"); }
    void OnDisabled() override { note("disabled"); }
    void OnFirstFrame() override { note("first"); }
    void OnUpdate() override { note("update"); }
    void OnLateUpdate() override { note("late"); }
    void OnPhysicsStep() override { note("physics"); }
    void OnDestroyed() override { note("destroyed"); }
};

HookRecorder& recorder(GameObject& o, std::string label) { return o.addComponent<HookRecorder>(std::move(label)); }

class SceneLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        engine.setFixedFrameTime(0.02f);
    }
    Engine engine;
};

TEST_F(SceneLifecycleTest, OneComponentMeetsItsHooksInOrder) {
    GameObject& o = engine.scene().createObject("o");
    recorder(o, "a");
    engine.runFrames(2);
    o.setActive(false);
    o.setActive(true);
    engine.scene().destroy(o);
    engine.runFrame();
    // The first frame has no physics step; the second begins with one and has no first. Switching
    // the object off and on repeats neither created nor first. Destroying it does not silence it:
    // the last frame still runs physics, update and late before disabled and destroyed.
    const std::vector<std::string> expected = {"a:created", "a:enabled", "a:first", "a:update",   "a:late",
                                               "a:physics", "a:update",  "a:late",  "a:disabled", "a:enabled",
                                               "a:physics", "a:update",  "a:late",  "a:disabled", "a:destroyed"};
    EXPECT_EQ(calls, expected);
}

TEST_F(SceneLifecycleTest, ABuiltSceneGetsItsCreatedHooksAfterTheWholeBuildInSceneOrder) {
    engine.scenes().add(1, [](Scene& scene) {
        GameObject& root = scene.createObject("root");
        GameObject& child = scene.createObject("child", &root);
        // The child's recorder is added before the root's, yet root:created is expected first: the
        // hierarchy decides, not the order of adding.
        recorder(child, "child");
        recorder(root, "root");
        GameObject& hidden = scene.createObject("hidden", &root);
        hidden.setActive(false);
        // Added to an inactive object, so it is expected to record nothing, not even created.
        recorder(hidden, "hidden");
        calls.push_back("built");
        recorder(scene.createObject("second"), "second");
    });
    engine.loadSceneNow(1);
    engine.runFrame();
    // Created and enabled come as a pair per object, whereas first, update and late each pass over
    // all three objects before the next begins.
    const std::vector<std::string> expected = {"built",         "root:created",   "root:enabled",   "child:created",
                                               "child:enabled", "second:created", "second:enabled", "root:first",
                                               "child:first",   "second:first",   "root:update",    "child:update",
                                               "second:update", "root:late",      "child:late",     "second:late"};
    EXPECT_EQ(calls, expected);
}

TEST_F(SceneLifecycleTest, ComponentsCreatedDuringAFrameStartAtTheNextFrame) {
    GameObject& o = engine.scene().createObject("o");
    engine.runFrame();
    recorder(o, "late-comer");
    EXPECT_EQ(calls, (std::vector<std::string>{"late-comer:created", "late-comer:enabled"}));
    calls.clear();
    engine.runFrame();
    // This is the engine's second frame, yet the newcomer gets no physics step in it.
    EXPECT_EQ(calls, (std::vector<std::string>{"late-comer:first", "late-comer:update", "late-comer:late"}));
}

TEST_F(SceneLifecycleTest, ADisabledComponentIsCreatedButNeitherEnabledNorUpdated) {
    GameObject& o = engine.scene().createObject("o");
    auto& r = recorder(o, "r");
    // Drops the created and enabled entries that adding the component has just made.
    calls.clear();
    r.setEnabled(false);
    engine.runFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"r:disabled"}));
    calls.clear();
    r.setEnabled(true);
    engine.runFrame();
    // The first hook was held back through the frame spent disabled.
    EXPECT_EQ(calls, (std::vector<std::string>{"r:enabled", "r:first", "r:update", "r:late"}));
}

TEST_F(SceneLifecycleTest, ADestroyedObjectStaysUsableToTheEndOfItsFrameAndIsMissingAfter) {
    GameObject& parent = engine.scene().createObject("parent");
    GameObject& child = engine.scene().createObject("child", &parent);
    auto& component = recorder(child, "c");
    const Ref<GameObject> parentRef = parent;
    const Ref<HookRecorder> componentRef = component;
    engine.runFrame();

    engine.scene().destroy(parent);
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(componentRef);
    EXPECT_EQ(engine.scene().find("child"), &child);
    // Removes what is marked without running a frame. The child and its component go with the
    // parent, so the plain references to them must not be used after this.
    engine.scene().removeDestroyed();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(componentRef.get(), nullptr);
    EXPECT_EQ(engine.scene().find("child"), nullptr);
}

TEST_F(SceneLifecycleTest, ADelayedDestroyFallsDueAfterItsScaledTime) {
    GameObject& o = engine.scene().createObject("o");
    const Ref<GameObject> ref = o;
    engine.scene().destroy(o, 0.1f);
    engine.runFrames(4);  // 0.08 s
    EXPECT_TRUE(ref);
    engine.runFrame();  // 0.10 s
    EXPECT_FALSE(ref);
}

TEST_F(SceneLifecycleTest, DeactivatingAParentDisablesItsActiveDescendantsOnly) {
    GameObject& parent = engine.scene().createObject("parent");
    GameObject& on = engine.scene().createObject("on", &parent);
    GameObject& off = engine.scene().createObject("off", &parent);
    // Switched off before its recorder is added, so created stays pending until the object is
    // first active in the hierarchy, when the parent comes back below.
    off.setActive(false);
    recorder(on, "on");
    recorder(off, "off");
    calls.clear();
    parent.setActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"on:disabled"}));
    EXPECT_FALSE(on.activeInHierarchy());
    EXPECT_TRUE(on.activeSelf());
    calls.clear();
    off.setActive(true);  // still under an inactive parent
    EXPECT_TRUE(calls.empty());
    parent.setActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"on:enabled", "off:created", "off:enabled"}));
}

}  // namespace
