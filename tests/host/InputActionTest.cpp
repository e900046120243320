/*
 * Drives input actions through whole engine frames and compares the events they fire. Pointer, key
 * and control input is queued or written between frames; running a frame evaluates the enabled
 * actions, whose listeners append to the fixture's log, and `frameLog` hands over what has
 * gathered. On this path the tests check the order of events, enabling and disabling (also from
 * within a listener), copying, destruction and the refusal of unsuitable bindings. Keyboard state
 * is checked by the same frame-by-frame method.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/BindOperation.h"
#include "host/core/Engine.h"
#include "host/input/InputAction.h"
#include "host/input/InputModule.h"

using namespace host;

namespace {

using Log = std::vector<std::string>;
constexpr const char* stickPath = "<Gamepad>/leftStick";

class InputActionTest : public ::testing::Test {
protected:
    void SetUp() override { engine.setFixedFrameTime(1.0f / 60); }
    // The listeners capture the fixture and their own copy of the prefix, since the argument is
    // gone by the time they run. The action must not outlive the fixture.
    void watch(InputAction& action, const std::string& prefix = "") {
        action.onStarted([this, prefix] { log.push_back(prefix + "started"); });
        action.onPerformed([this, prefix] { log.push_back(prefix + "performed"); });
        action.onCancelled([this, prefix] { log.push_back(prefix + "cancelled"); });
    }
    // Returns everything logged since the last call, including anything logged before this frame,
    // and leaves the log empty for the next one.
    Log frameLog() {
        engine.runFrame();
        return std::exchange(log, {});
    }
    // The engine has to stay declared above `input`, because members are initialised in order and
    // the module is installed into it.
    Engine engine;
    InputModule& input = InputModule::install(engine);
    Log log;
};

TEST_F(InputActionTest, AValueActionStartsWhenItLeavesZeroPerformsOnEachChangeAndCancelsAtZero) {
    InputAction stick = InputAction::value2D(stickPath);
    watch(stick);
    stick.enable(engine);
    // Read as a sequence, since a step's events depend on the value before it. From (0,0) to (1,0)
    // the action starts and performs; (1,0) again is no change and fires nothing; (0.5,0.5) only
    // performs; back at (0,0) it cancels without performing. The next value that is not zero
    // starts it afresh.
    const struct {
        Vec2 written;
        Log expected;
    } steps[] = {
        {{0, 0}, {}},
        {{1, 0}, {"started", "performed"}},
        {{1, 0}, {}},
        {{0.5f, 0.5f}, {"performed"}},
        {{0, 0}, {"cancelled"}},
        {{0, -1}, {"started", "performed"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << "written " << step.written.x << "," << step.written.y);
        input.controls().writeValue(stickPath, step.written);
        EXPECT_EQ(frameLog(), step.expected);
        EXPECT_EQ(stick.readValue2D(), step.written);
        EXPECT_EQ(stick.isPressed(), step.written != Vec2::zero());
    }
}

TEST_F(InputActionTest, PressAndReleaseInteractionsOfATouchButton) {
    // With Press the action performs on the way down and cancels on the way up. With Release it
    // starts on the way down and performs on the way up, with no cancel after a completed press.
    const struct {
        InputAction::Interaction interaction;
        Log atPress, atRelease;
    } cases[] = {
        {InputAction::Interaction::Press, {"started", "performed"}, {"cancelled"}},
        {InputAction::Interaction::Release, {"started"}, {"performed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interaction == InputAction::Interaction::Press ? "Press" : "Release");
        // Each round has its own action, still enabled when the scope ends, so its destructor has
        // to take it off the module before the next round begins.
        InputAction touch = InputAction::button(std::string(InputControls::touchPressPath), c.interaction);
        watch(touch);
        touch.enable(engine);
        input.pointerDown({10, 20});
        EXPECT_EQ(frameLog(), c.atPress);
        EXPECT_TRUE(touch.isPressed());
        // The action is bound to the press and not to the position, so a move while held fires
        // nothing.
        input.pointerMove({30, 40});
        EXPECT_EQ(frameLog(), Log{});
        input.pointerUp({30, 40});
        EXPECT_EQ(frameLog(), c.atRelease);
        EXPECT_FALSE(touch.isPressed());

        // A tap within one frame still runs the whole sequence, in order.
        input.pointerDown({10, 20});
        input.pointerUp({10, 20});
        // For Press this gives started, performed, cancelled. Comparing just the state at the end
        // of each frame would miss the tap, because the button is up both before and after.
        Log both = c.atPress;
        both.insert(both.end(), c.atRelease.begin(), c.atRelease.end());
        EXPECT_EQ(frameLog(), both);
    }
}

TEST_F(InputActionTest, DisabledActionsFireNothingAndAButtonHeldAtEnablingCountsFromItsNextPress) {
    InputAction touch = InputAction::button(std::string(InputControls::touchPressPath));
    InputAction position = InputAction::value2D(std::string(InputControls::touchPositionPath));
    watch(touch, "touch ");
    watch(position, "position ");
    // This tap comes while both actions are disabled, but it leaves the pointer position at
    // (10,10), which the next part relies on.
    input.pointerDown({10, 10});
    input.pointerUp({10, 10});
    EXPECT_EQ(frameLog(), Log{});

    touch.enable(engine);
    position.enable(engine);
    // The position goes from the kept (10,10) to (20,20), so its action performs twice in this
    // frame, with the touch events in between.
    input.pointerDown({20, 20});
    // The position kept from the earlier tap is seen when the stage begins, then the press and its move.
    EXPECT_EQ(frameLog(), (Log{"position started", "position performed", "touch started", "touch performed",
                               "position performed"}));
    touch.disable();  // in progress: ends silently
    position.disable();
    EXPECT_FALSE(touch.isPressed());
    EXPECT_EQ(position.readValue2D(), Vec2::zero());
    input.pointerUp({30, 30});
    // The log was not emptied after the two disable() calls, so an empty result also shows that
    // they sent no cancelled event.
    EXPECT_EQ(frameLog(), Log{});

    // The button goes down and a frame passes before the action is enabled. The held button then
    // counts as the starting state: neither the next frame nor the release fires anything, and the
    // first full press afterwards does.
    input.pointerDown({40, 40});
    engine.runFrame();
    touch.enable(engine);
    EXPECT_EQ(frameLog(), Log{});
    input.pointerUp({40, 40});
    EXPECT_EQ(frameLog(), Log{});
    input.pointerDown({40, 40});
    EXPECT_EQ(frameLog(), (Log{"touch started", "touch performed"}));
}

TEST_F(InputActionTest, AListenerThatDisablesItsActionStopsTheRemainingListeners) {
    InputAction touch = InputAction::button(std::string(InputControls::touchPressPath));
    touch.onStarted([&] {
        log.push_back("first");
        touch.disable();
    });
    // These listeners are added after the disabling one and so come later in the order; without
    // the stop, "started" and "performed" would follow "first" in the log.
    watch(touch);
    touch.enable(engine);
    input.pointerDown({0, 0});
    EXPECT_EQ(frameLog(), Log{"first"});
}

// Four actions share one control, and those enabled earlier are evaluated earlier. While handling
// the press, `first` disables `second` before its turn and enables `late`, which changes the
// module's list during the walk over it. The walk must still reach `third`, and must not hand the
// current press to `late`.
TEST_F(InputActionTest, ActionsAListenerDisablesAreSkippedAndActionsItEnablesWaitForTheNextEvaluation) {
    InputAction first = InputAction::button(std::string(InputControls::touchPressPath));
    InputAction second = InputAction::button(std::string(InputControls::touchPressPath));
    InputAction third = InputAction::button(std::string(InputControls::touchPressPath));
    InputAction late = InputAction::button(std::string(InputControls::touchPressPath));
    first.onStarted([&] {
        log.push_back("first");
        second.disable();
        late.enable(engine);
    });
    watch(second, "second ");
    third.onStarted([&] { log.push_back("third"); });
    late.onStarted([&] { log.push_back("late"); });
    first.enable(engine);
    second.enable(engine);
    third.enable(engine);
    engine.runFrame();
    input.pointerDown({0, 0});
    EXPECT_EQ(frameLog(), (Log{"first", "third"}));  // `late` takes the press as its baseline
    input.pointerUp({0, 0});
    engine.runFrame();
    input.pointerDown({0, 0});
    // The first listener has enabled `late` a second time by now, which must neither list it twice
    // nor reset its starting state: it fires exactly once, after `third`.
    EXPECT_EQ(frameLog(), (Log{"first", "third", "late"}));
}

// Counts the presses of its own touch action through a bound operation.
class TouchCounter : public ComponentOf<TouchCounter> {
public:
    InputAction touch = InputAction::button(std::string(InputControls::touchPressPath));
    int presses = 0;
    void OnCreated() override {
        // A copied action comes without listeners, so an instantiated component has to bind its
        // own `Count` here.
        touch.onStarted(bindOperation(*this, &TouchCounter::Count));
        touch.enable(engine());  // never disabled: its destructor has to take it off the module's list
    }
    void Count() { ++presses; }
};

TEST_F(InputActionTest, TheActionOfADestroyedComponentIsNeverEvaluated) {
    GameObject& doomed = engine.scene().createObject("doomed");
    auto& counter = doomed.addComponent<TouchCounter>();
    // The survivor shows that evaluation goes on after the other component is gone; it must count
    // both presses.
    auto& survivor = engine.scene().createObject("survivor").addComponent<TouchCounter>();
    input.pointerDown({0, 0});
    engine.runFrame();
    EXPECT_EQ(counter.presses, 1);
    // From here on `counter` may refer to a freed component, so it is read before this line and
    // not after.
    engine.scene().destroy(doomed);
    // The button has to go up in between, or the next pointerDown would not be a new press.
    input.pointerUp({0, 0});
    engine.runFrame();
    input.pointerDown({0, 0});
    engine.runFrame();  // would reach the freed component if its action were still listed
    EXPECT_EQ(survivor.presses, 2);
}

TEST_F(InputActionTest, ACopyTakesTheBindingButNeitherTheListenersNorTheEnabling) {
    GameObject& source = engine.scene().createObject("source");
    auto& original = source.addComponent<TouchCounter>();
    const InputAction detached = original.touch;
    EXPECT_FALSE(detached.enabled());
    EXPECT_EQ(detached.binding(), InputControls::touchPressPath);
    EXPECT_EQ(detached.kind(), InputAction::Kind::Button);

    // Had the copy brought the listeners of its source along, one press would raise
    // `original.presses` to 2.
    auto& copy = *engine.scene().instantiate(source).getComponent<TouchCounter>();
    input.pointerDown({0, 0});
    engine.runFrame();
    EXPECT_EQ(original.presses, 1);
    EXPECT_EQ(copy.presses, 1);  // its own listener only
}

// A binding that does not fit is refused when the action is built, not later when it is enabled.
// Reading a 2D value from a valid button is a wrong call and not a wrong argument, hence the other
// exception type.
TEST_F(InputActionTest, BindingsMustMatchTheKindOfTheAction) {
    EXPECT_THROW(InputAction::button(stickPath), std::invalid_argument);
    EXPECT_THROW(InputAction::button(""), std::invalid_argument);
    EXPECT_THROW(InputAction::value2D(std::string(InputControls::touchPressPath)), std::invalid_argument);
    EXPECT_THROW(InputAction::value2D(""), std::invalid_argument);
    EXPECT_THROW(InputAction::button(std::string(InputControls::touchPressPath)).readValue2D(), std::logic_error);
}

TEST_F(InputActionTest, KeysAreHeldFromDownToUpAndPressedOrReleasedInTheirFrameOnly) {
    const Keyboard& keys = input.keyboard();
    input.keyDown(Key::A);
    engine.runFrame();
    EXPECT_TRUE(keys.isPressed(Key::A));
    EXPECT_TRUE(keys.wasPressedThisFrame(Key::A));
    EXPECT_FALSE(keys.isPressed(Key::C));
    engine.runFrame();
    EXPECT_TRUE(keys.isPressed(Key::A));
    EXPECT_FALSE(keys.wasPressedThisFrame(Key::A));
    // One frame receives the release of A and a whole tap of C. C must report a press in this
    // frame although it is already up when the frame is looked at, so presses are noted as they
    // happen and not worked out from the state at the end.
    input.keyUp(Key::A);
    input.keyDown(Key::C);
    input.keyUp(Key::C);
    engine.runFrame();
    EXPECT_FALSE(keys.isPressed(Key::A));
    EXPECT_TRUE(keys.wasReleasedThisFrame(Key::A));
    EXPECT_TRUE(keys.wasPressedThisFrame(Key::C));
    EXPECT_FALSE(keys.isPressed(Key::C));
}

}  // namespace
