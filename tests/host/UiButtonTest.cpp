/*
 * Checks how pointer presses and releases become button clicks, and which listener a click
 * reaches. The fixture gives each test a fresh engine with an input module; a test builds its
 * buttons, feeds pointer events to that module, runs a frame and reads the count kept by
 * ClickCounter, the component bound as listener. Two tests bypass pointer input and call the
 * button directly, one after a bound component was destroyed and one with null event data.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "UiTestScene.h"
#include "host/core/SharedFields.h"
#include "host/input/InputModule.h"
#include "host/ui/Button.h"

using namespace host;

namespace {

class ClickCounter : public ComponentOf<ClickCounter> {
public:
    int clicks = 0;
    void Count() { ++clicks; }
};

class UiButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        SharedFields::resetAll();
        engine.setFixedFrameTime(1.0f / 60);
    }
    // Must stay declared before input and scene, which are initialised from it in declaration
    // order.
    Engine engine;
    InputModule& input = InputModule::install(engine);
    Scene& scene = engine.scene();
};

TEST_F(UiButtonTest, AClickIsAReleaseOverTheSameButtonThatGotThePress) {
    GameObject& canvas = uitest::makeCanvas(scene, "canvas");
    GameObject& buttonObject = uitest::makeImage(canvas, "start", {100, 100, 200, 100});
    auto& counter = buttonObject.addComponent<ClickCounter>();
    buttonObject.addComponent<Button>().onClick.addListener(counter, &ClickCounter::Count);
    uitest::makeTarget(canvas, "neighbour", {500, 100, 200, 100});
    // Spans x 250 to 300 of a button that spans 100 to 300, so the point (260, 150) lies in both
    // rectangles and a release there must count for the cover.
    uitest::makeTarget(canvas, "cover", {250, 100, 50, 100});  // over the button's right end
    engine.runFrame();

    const Vec2 onButton{150, 150}, outside{900, 900}, onNeighbour{550, 150}, onCover{260, 150};
    const struct {
        const char* name;
        Vec2 down;
        std::vector<Vec2> moves;
        Vec2 up;
        int clicks;
    } cases[] = {
        {"press and release on it", onButton, {}, onButton, 1},
        {"release outside", onButton, {outside}, outside, 0},
        {"slide out and back", onButton, {outside, onButton}, onButton, 1},
        {"release over another target", onButton, {onNeighbour}, onNeighbour, 0},
        {"release over a target that covers it", onButton, {onCover}, onCover, 0},
        {"press elsewhere, release on it", onNeighbour, {onButton}, onButton, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one button and one counter, so each starts again from zero.
        counter.clicks = 0;
        input.pointerDown(c.down);
        for (Vec2 m : c.moves) input.pointerMove(m);
        input.pointerUp(c.up);
        engine.runFrame();
        EXPECT_EQ(counter.clicks, c.clicks);
    }
}

TEST_F(UiButtonTest, AListenerBoundToADestroyedComponentIsSkipped) {
    GameObject& holder = scene.createObject("holder");
    auto& gone = scene.createObject("gone").addComponent<ClickCounter>();
    auto& kept = holder.addComponent<ClickCounter>();
    auto& button = holder.addComponent<Button>();
    // The listener that will die is added first, so a count on the second one shows that the click
    // carried on past it.
    button.onClick.addListener(gone, &ClickCounter::Count);
    button.onClick.addListener(kept, &ClickCounter::Count);
    scene.destroy(gone.gameObject());
    engine.runFrame();

    button.click();
    EXPECT_EQ(kept.clicks, 1);
}

TEST_F(UiButtonTest, ACopiedButtonCallsTheCopyOfTheComponentBoundInsideItsTemplate) {
    GameObject& templates = scene.createObject("templates");
    // The template stays under an inactive object while its copy goes under an active canvas, so
    // the press at (50, 50) is answered by the copy.
    templates.setActive(false);
    GameObject& source = uitest::makeImage(templates, "buy", {0, 0, 100, 100});
    auto& sourceCounter = source.addComponent<ClickCounter>();
    source.addComponent<Button>().onClick.addListener(sourceCounter, &ClickCounter::Count);

    GameObject& copy = scene.instantiate(source, &uitest::makeCanvas(scene, "canvas"));
    engine.runFrame();
    input.pointerDown({50, 50});
    input.pointerUp({50, 50});
    engine.runFrame();
    // The binding follows the copy: had it kept pointing at the template's component, the click
    // would be counted there.
    EXPECT_EQ(copy.getComponent<ClickCounter>()->clicks, 1);
    EXPECT_EQ(sourceCounter.clicks, 0);
}

TEST_F(UiButtonTest, AButtonRefusesAReleaseWithoutEventData) {
    auto& button = scene.createObject("button").addComponent<Button>();
    EXPECT_THROW(button.OnPointerUp(nullptr), std::invalid_argument);
}

}  // namespace
