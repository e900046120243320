/*
 * Checks which UI object receives a press, the drags after it and the release. Each test builds
 * canvases and targets in a scene, feeds pointer positions to the InputModule, runs a frame and
 * then compares the shared pointerLog, to which the recorders on the targets add entries such as
 * "back:down". Where the log is not enough, the tests look at the last event a recorder received.
 * Positions are in screen units with y growing upwards, and rectangles are given as left, bottom,
 * width and height.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "UiTestScene.h"
#include "host/core/SharedFields.h"
#include "host/input/InputModule.h"

using namespace host;
using uitest::pointerLog;

namespace {

using Log = std::vector<std::string>;

class PointerRoutingTest : public ::testing::Test {
protected:
    // SharedFields and pointerLog outlive a single test, so both are emptied here; otherwise
    // entries of an earlier test would show up in the next one's log.
    void SetUp() override {
        SharedFields::resetAll();
        pointerLog.clear();
        engine.setFixedFrameTime(1.0f / 60);
    }
    // Press and release both arrive before the frame runs, so one frame has to handle the two and
    // keep their order.
    void tap(Vec2 at) {
        input.pointerDown(at);
        input.pointerUp(at);
        engine.runFrame();
    }
    // Must stay declared before the two references: members are initialised in order of
    // declaration, and both are obtained from the engine.
    Engine engine;
    InputModule& input = InputModule::install(engine);
    Scene& scene = engine.scene();
};

TEST_F(PointerRoutingTest, APressGoesToTheTopmostTargetUnderThePointer) {
    // Created first but drawn last: a higher sorting order wins over scene order.
    GameObject& high = uitest::makeCanvas(scene, "high", 1);
    uitest::makeTarget(high, "popup", {400, 400, 200, 200});
    GameObject& low = uitest::makeCanvas(scene, "low");
    uitest::makeTarget(low, "back", {0, 0, 500, 500});
    uitest::makeTarget(low, "front", {250, 250, 500, 500});  // later sibling: over "back"
    engine.runFrame();

    // "back" covers 0 to 500 and "front" 250 to 750 on both axes, "popup" 400 to 600. At 300 the
    // first two overlap and the later sibling wins; at 450 all three do and the higher canvas
    // wins. The last point lies outside them all, so nothing may be logged.
    const struct {
        Vec2 at;
        Log expected;
    } cases[] = {
        {{100, 100}, {"back:down", "back:up"}},
        {{300, 300}, {"front:down", "front:up"}},
        {{450, 450}, {"popup:down", "popup:up"}},
        {{700, 700}, {"front:down", "front:up"}},
        {{1000, 1500}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.at.x << "," << c.at.y);
        // The log keeps growing across taps, so each case starts from an empty one.
        pointerLog.clear();
        tap(c.at);
        EXPECT_EQ(pointerLog, c.expected);
    }
}

TEST_F(PointerRoutingTest, TouchMarginsGrowEachSideOfTheHitArea) {
    GameObject& canvas = uitest::makeCanvas(scene, "canvas");
    auto& image = *uitest::makeTarget(canvas, "knob", {100, 100, 100, 100}).getComponent<Image>();
    engine.runFrame();

    // The image covers 100 to 200 on both axes, and margins are listed as left, bottom, right,
    // top. A left margin of 10 moves that edge to 90, so 95 hits, but leaves the right edge alone,
    // so 205 still misses. A bottom margin of 20 reaches down to 80 and takes in 85. A negative
    // margin shrinks the area: -10 puts the left edge at 110, and 105 misses.
    const struct {
        Margins margins;
        Vec2 at;
        bool hits;
    } cases[] = {
        {{0, 0, 0, 0}, {95, 150}, false},
        {{10, 0, 0, 0}, {95, 150}, true},
        {{10, 0, 0, 0}, {205, 150}, false},
        {{0, 0, 10, 0}, {205, 150}, true},
        {{0, 20, 0, 0}, {150, 85}, true},
        {{0, 0, 0, 20}, {150, 215}, true},
        {{-10, 0, 0, 0}, {105, 150}, false},
        // The screen size on every side: touches anywhere on the screen reach it.
        {{1080, 1920, 1080, 1920}, {0, 0}, true},
        {{1080, 1920, 1080, 1920}, {1079, 1919}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "margins " << c.margins.left << "," << c.margins.bottom << ","
                                        << c.margins.right << "," << c.margins.top << " at " << c.at.x << ","
                                        << c.at.y);
        pointerLog.clear();
        // Changed on the live image with no frame run in between: the very next tap must already
        // go by the new margins.
        image.touchMargins = c.margins;
        tap(c.at);
        EXPECT_EQ(pointerLog, (c.hits ? Log{"knob:down", "knob:up"} : Log{}));
    }
}

TEST_F(PointerRoutingTest, DragsAndTheReleaseGoToThePressedTargetEvenOutsideIt) {
    GameObject& canvas = uitest::makeCanvas(scene, "canvas");
    auto& pressed = *uitest::makeTarget(canvas, "pressed", {0, 0, 100, 100}).getComponent<uitest::PointerRecorder>();
    GameObject& other = uitest::makeTarget(canvas, "other", {500, 500, 100, 100});
    engine.runFrame();

    input.pointerDown({50, 50});
    input.pointerMove({50, 50});  // no movement: no drag
    input.pointerMove({550, 560});
    engine.runFrame();
    EXPECT_EQ(pointerLog, (Log{"pressed:down", "pressed:drag"}));
    EXPECT_EQ(pressed.last.position, (Vec2{550, 560}));
    // Measured from the previous pointer position (50, 50), not from the target: 550 - 50 and 560
    // - 50. The press position stays put while the pointer moves.
    EXPECT_EQ(pressed.last.delta, (Vec2{500, 510}));
    EXPECT_EQ(pressed.last.pressPosition, (Vec2{50, 50}));
    // The event goes to the pressed object but names the one now beneath the pointer, which is how
    // a handler can tell what it is being dragged over.
    EXPECT_EQ(pressed.last.targetUnderPointer().get(), &other);

    input.pointerUp({560, 560});
    engine.runFrame();
    EXPECT_EQ(pointerLog, (Log{"pressed:down", "pressed:drag", "pressed:up"}));
    // Counts from the last move at (550, 560), not from the press.
    EXPECT_EQ(pressed.last.delta, (Vec2{10, 0}));

    pointerLog.clear();
    input.pointerMove({50, 50});  // moves without a press reach nobody
    engine.runFrame();
    EXPECT_TRUE(pointerLog.empty());
}

// A handler that moves its own rectangle out from under the pointer before it reads the target under the pointer.
class MovingReader : public ComponentOf<MovingReader>, public PointerHandler {
public:
    // What the handler read after it had moved its rectangle away.
    Ref<GameObject> readOnDrag;
    void OnDrag(const PointerEventData* data) override {
        gameObject().getComponent<RectTransform>()->anchoredPosition = {900, 1800};
        readOnDrag = PointerEventData::require(data).targetUnderPointer();
    }
    // Asks for the target under the pointer to be found for drags. When no handler on the pressed
    // object asks, reading it during a drag throws.
    bool readsTargetUnderPointerOnDrag() const override { return true; }
};

TEST_F(PointerRoutingTest, ADragCarriesTheTargetUnderThePointerAsItWasWhenSentAndOnlyWhenAHandlerAsksForIt) {
    GameObject& canvas = uitest::makeCanvas(scene, "canvas");
    GameObject& pressed = uitest::makeTarget(canvas, "pressed", {0, 0, 100, 100});
    auto& recorder = *pressed.getComponent<uitest::PointerRecorder>();
    // Stops the recorder from asking, so at first nobody on the pressed object wants the target.
    recorder.readsDragTarget = false;
    engine.runFrame();

    input.pointerDown({50, 50});
    input.pointerMove({60, 60});
    engine.runFrame();
    EXPECT_EQ(pointerLog, (Log{"pressed:down", "pressed:drag"}));
    // Throws rather than returning an empty reference, so a target that was not looked up cannot
    // be mistaken for having nothing under the pointer.
    EXPECT_THROW(recorder.last.targetUnderPointer(), std::logic_error);

    // A second handler on the pressed target that asks for it: the target is found before any handler runs, so
    // what a handler changes before it reads does not alter it.
    auto& reader = pressed.addComponent<MovingReader>();
    input.pointerMove({70, 70});
    engine.runFrame();
    // (70, 70) was still inside the rectangle, 0 to 100, when the drag was sent.
    EXPECT_EQ(reader.readOnDrag.get(), &pressed);
    // One handler's request is enough: the recorder still does not ask, but can read the target
    // from its event too.
    EXPECT_EQ(recorder.last.targetUnderPointer().get(), &pressed);

    input.pointerUp({70, 70});  // a release always carries it: the rectangle has moved away by now
    engine.runFrame();
    // Empty but readable: the lookup did take place and found nothing.
    EXPECT_FALSE(recorder.last.targetUnderPointer());
}

TEST_F(PointerRoutingTest, TheNearestHandlerAboveAnImageIsTheTargetAndImagesWithoutHandlersLetThePointerThrough) {
    GameObject& canvas = uitest::makeCanvas(scene, "canvas");
    GameObject& panel = scene.createObject("panel", &canvas);
    uitest::placeRect(panel, {0, 0, 1080, 1920});
    // The handler sits on an object without an image. Only the icon below it in the tree can be
    // hit, and the press then climbs from the icon to this handler.
    panel.addComponent<uitest::PointerRecorder>("panel");
    uitest::makeImage(panel, "icon", {100, 100, 50, 50});
    uitest::makeImage(canvas, "decoration", {0, 0, 1080, 1920});  // drawn last, no handler
    engine.runFrame();

    // The full-screen decoration lies on top here as well, but has no handler on itself or above
    // it, so the press goes on to the icon.
    tap({120, 120});
    EXPECT_EQ(pointerLog, (Log{"panel:down", "panel:up"}));
    pointerLog.clear();
    tap({500, 500});  // the panel itself has no image: nothing is hit there
    EXPECT_TRUE(pointerLog.empty());
}

TEST_F(PointerRoutingTest, ANestedImageIsHitWhereItsNearestRectangleAbovePlacesIt) {
    // panel (offset) / group without a rectangle / icon: the icon is placed in the panel, not in the screen.
    GameObject& canvas = uitest::makeCanvas(scene, "canvas");
    GameObject& panel = scene.createObject("panel", &canvas);
    uitest::placeRect(panel, {300, 400, 400, 400});
    // Has no rectangle of its own, so the search for the icon's reference has to go past it to the
    // panel: 300 + 50 and 400 + 50 give the icon's corner.
    GameObject& group = scene.createObject("group", &panel);
    uitest::makeTarget(group, "icon", {50, 50, 100, 100});  // at (350, 450) on the screen
    engine.runFrame();

    tap({400, 500});
    EXPECT_EQ(pointerLog, (Log{"icon:down", "icon:up"}));
    pointerLog.clear();
    tap({100, 100});  // where the icon would be if it were placed in the screen
    EXPECT_TRUE(pointerLog.empty());
}

TEST_F(PointerRoutingTest, OnlyActiveEnabledRaycastTargetsWithActiveHandlersAreHit) {
    // Each entry switches off one thing the hit test depends on: the image, its raycast flag, the
    // handler, the object, or the canvas above it.
    const std::function<void(GameObject&)> switchOffs[] = {
        [](GameObject& o) { o.getComponent<Image>()->setEnabled(false); },
        [](GameObject& o) { o.getComponent<Image>()->raycastTarget = false; },
        [](GameObject& o) { o.getComponent<uitest::PointerRecorder>()->setEnabled(false); },
        [](GameObject& o) { o.setActive(false); },
        [](GameObject& o) { o.parent()->getComponent<Canvas>()->setEnabled(false); },
    };
    for (std::size_t i = 0; i < std::size(switchOffs); ++i) {
        SCOPED_TRACE(testing::Message() << "switch-off " << i);
        // A new engine for each case, so that what one entry switched off cannot affect the next.
        Engine local;
        InputModule& localInput = InputModule::install(local);
        uitest::makeTarget(uitest::makeCanvas(local.scene(), "below"), "below", {0, 0, 100, 100});
        GameObject& top = uitest::makeTarget(uitest::makeCanvas(local.scene(), "above", 1), "top", {0, 0, 100, 100});
        switchOffs[i](top);
        pointerLog.clear();
        localInput.pointerDown({50, 50});
        local.runFrame();
        // The switched-off target is on the higher canvas. It must not swallow the press either,
        // which has to reach the target underneath. There is no release, hence the single entry.
        EXPECT_EQ(pointerLog, Log{"below:down"});
    }
}

TEST_F(PointerRoutingTest, ADestroyedTargetIsNeverCalledAgain) {
    GameObject& canvas = uitest::makeCanvas(scene, "canvas");
    GameObject& target = uitest::makeTarget(canvas, "target", {0, 0, 100, 100});
    // Covers the same area as the target and, as the later sibling, would lie over it, so it stays
    // inactive until the press has been delivered.
    GameObject& keeper = uitest::makeTarget(canvas, "keeper", {0, 0, 100, 100});
    keeper.setActive(false);
    engine.runFrame();

    input.pointerDown({50, 50});
    engine.runFrame();
    scene.destroy(target);
    // Now an active handler is under the pointer again. It must not inherit the press: neither the
    // move nor the release may be logged for it.
    keeper.setActive(true);
    engine.runFrame();  // removed at the end of this frame
    input.pointerMove({60, 60});
    input.pointerUp({60, 60});
    engine.runFrame();
    EXPECT_EQ(pointerLog, Log{"target:down"});
    EXPECT_FALSE(input.eventSystem().pressedTarget());
}

TEST_F(PointerRoutingTest, AWorldSpaceCanvasIsHitWhereItsCameraSeesItAndNamesThatCameraAsThePressCamera) {
    // The only camera in the scene, and the canvas is not given one, so the press camera reported
    // below can only be this.
    GameObject& cameraObject = scene.createObject("camera");
    cameraObject.setTag("MainCamera");
    auto& camera = cameraObject.addComponent<Camera>();
    GameObject& hanging = uitest::makeCanvas(scene, "over crowd");
    hanging.getComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    hanging.transform().setPosition({0, 0, 10});  // straight ahead: the screen centre (540, 960)
    GameObject& bar = scene.createObject("bar", &hanging);
    bar.addComponent<RectTransform>().sizeDelta = {100, 20};  // centred on the canvas point
    bar.addComponent<Image>();
    auto& recorder = bar.addComponent<uitest::PointerRecorder>("bar");
    // A full-screen target on a lower canvas that catches whatever the bar lets through, so a miss
    // shows up as "flat" instead of as an empty log.
    auto& flat = *uitest::makeTarget(uitest::makeCanvas(scene, "overlay", -1), "flat", {0, 0, 1080, 1920})
                      .getComponent<uitest::PointerRecorder>();
    engine.runFrame();

    // 40 right of and 5 above the screen centre, within the bar's half size of 50 by 10. The later
    // tap at 975 is 15 above it and misses.
    tap({580, 965});
    EXPECT_EQ(pointerLog, (Log{"bar:down", "bar:up"}));
    EXPECT_EQ(recorder.last.pressCamera.get(), &camera);

    pointerLog.clear();
    tap({540, 975});  // above the bar
    EXPECT_EQ(pointerLog, (Log{"flat:down", "flat:up"}));
    // The overlay canvas is not seen through a camera, so its events carry none.
    EXPECT_FALSE(flat.last.pressCamera);

    pointerLog.clear();
    hanging.transform().setPosition({0, 0, -10});  // behind the camera: not there at all
    // A point straight behind the camera would also project to the screen centre if its depth were
    // ignored, so this tap shows that depth counts.
    tap({540, 960});
    EXPECT_EQ(pointerLog, (Log{"flat:down", "flat:up"}));
}

TEST_F(PointerRoutingTest, MissingEventDataIsRefused) {
    EXPECT_THROW(PointerEventData::require(nullptr), std::invalid_argument);
    PointerEventData data;
    // Comparing addresses shows that the caller's own object comes back, not a copy.
    EXPECT_EQ(&PointerEventData::require(&data), &data);
}

}  // namespace
