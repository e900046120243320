#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/core/Engine.h"

using namespace host;

namespace {

// Records the frame at which each step of its routines and delayed calls runs.
class Waiter : public ComponentOf<Waiter> {
public:
    std::vector<std::string>* log = nullptr;
    void note(const std::string& what) { log->push_back(what + "@" + std::to_string(time().frameCount)); }

    Routine waitSecondsTwice() {
        note("begin");
        co_await WaitSeconds{0.05f};
        note("after 0.05s");
        co_await WaitSeconds{0.0f};
        note("after 0s");
    }
    Routine waitFrames() {
        co_await WaitFrames{3};
        note("after 3 frames");
    }
    Routine waitEndOfFrame() {
        co_await WaitEndOfFrame{};
        note("end of frame");
    }
    // Hands over between the passes: from the end of the frame to a timed wait and back, starting another
    // routine on the way.
    Routine alternate() {
        co_await WaitEndOfFrame{};
        note("end of frame");
        startRoutine(waitFrames());
        co_await WaitSeconds{0.03125f};
        note("after 2/64 s");
        co_await WaitEndOfFrame{};
        note("end of frame again");
    }
    void delayed() { note("delayed"); }
    void OnLateUpdate() override { note("late"); }
};

// Counts the runs of its delayed operation in a count outside the component, so that a run after the component
// has gone shows as a number and not only as a read of freed memory.
class CountedCall : public ComponentOf<CountedCall> {
public:
    inline static int runs = 0;
    void count() { ++runs; }
};

// At the update of frame `startFrame`, starts one zero-length wait of the kind given and notes the frame at which
// it ends.
class ZeroWaitStarter : public ComponentOf<ZeroWaitStarter> {
public:
    enum class Kind { InvokeZero, WaitZeroSeconds, WaitZeroFrames };
    Kind kind = Kind::InvokeZero;
    uint64_t startFrame = 2;
    uint64_t endedAtFrame = 0;

    void ended() { endedAtFrame = time().frameCount; }
    Routine waitZeroSeconds() {
        co_await WaitSeconds{0.0f};
        ended();
    }
    Routine waitZeroFrames() {
        co_await WaitFrames{0};
        ended();
    }
    void OnUpdate() override {
        if (time().frameCount != startFrame) return;
        switch (kind) {
            case Kind::InvokeZero: invoke(&ZeroWaitStarter::ended, 0.0f); break;
            case Kind::WaitZeroSeconds: startRoutine(waitZeroSeconds()); break;
            case Kind::WaitZeroFrames: startRoutine(waitZeroFrames()); break;
        }
    }
};

class RoutineAndDelayTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.setFixedFrameTime(0.015625f);  // 1/64 s: exact in binary, so due frames are unambiguous
        waiter = &engine.scene().createObject("w").addComponent<Waiter>();
        waiter->log = &log;
    }
    Engine engine;
    std::vector<std::string> withoutLateUpdates() const {
        std::vector<std::string> kept;
        for (const auto& l : log)
            if (l.rfind("late@", 0) != 0) kept.push_back(l);
        return kept;
    }
    Waiter* waiter = nullptr;
    std::vector<std::string> log;
};

TEST_F(RoutineAndDelayTest, WaitsFallDueOnTheRightFrame) {
    engine.runFrame();  // frame 1, t = 1/64
    waiter->startRoutine(waiter->waitSecondsTwice());
    waiter->startRoutine(waiter->waitFrames());
    waiter->invoke(&Waiter::delayed, 0.03125f);
    engine.runFrames(5);
    // 0.05 s after t = 1/64 is first reached at frame 5 (t = 5/64); a wait of 0 s still ends a frame later.
    EXPECT_EQ(withoutLateUpdates(),
              (std::vector<std::string>{"begin@1", "delayed@3", "after 3 frames@4", "after 0.05s@5", "after 0s@6"}));
}

TEST_F(RoutineAndDelayTest, EndOfFrameWaitResumesAfterTheLateUpdatesOfTheNextFrameEnd) {
    engine.runFrame();
    log.clear();
    waiter->startRoutine(waiter->waitEndOfFrame());
    engine.runFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"late@2", "end of frame@2"}));
}

// Passes in which nothing is due are skipped; waits begun in one kind of pass still end on time in the other.
TEST_F(RoutineAndDelayTest, WaitsBegunInEitherPassEndOnTime) {
    engine.runFrame();
    waiter->startRoutine(waiter->alternate());
    engine.runFrames(5);
    EXPECT_EQ(withoutLateUpdates(), (std::vector<std::string>{"end of frame@2", "after 2/64 s@4",
                                                              "end of frame again@4", "after 3 frames@5"}));
}

TEST_F(RoutineAndDelayTest, TimeScaleZeroHoldsScaledWaitsButNotFrameWaits) {
    engine.runFrame();
    waiter->startRoutine(waiter->waitSecondsTwice());
    waiter->startRoutine(waiter->waitFrames());
    waiter->invoke(&Waiter::delayed, 0.01f);
    engine.setTimeScale(0.0f);
    engine.runFrames(10);
    EXPECT_EQ(withoutLateUpdates(), (std::vector<std::string>{"begin@1", "after 3 frames@4"}));
    engine.setTimeScale(1.0f);
    engine.runFrame();
    EXPECT_EQ(withoutLateUpdates().back(), "delayed@12");
}

TEST_F(RoutineAndDelayTest, RoutinesEndWithTheirObjectAndWithDeactivation) {
    engine.runFrame();
    waiter->startRoutine(waiter->waitFrames());
    waiter->gameObject().setActive(false);
    waiter->gameObject().setActive(true);
    engine.runFrames(5);
    EXPECT_TRUE(withoutLateUpdates().empty());

    waiter->startRoutine(waiter->waitFrames());
    engine.scene().destroy(waiter->gameObject());
    engine.runFrames(5);  // must not resume into the removed component
    EXPECT_EQ(engine.scene().routines().runningCount(), 0u);
}

TEST_F(RoutineAndDelayTest, CancelledDelayedCallsDoNotRun) {
    waiter->invoke(&Waiter::delayed, 0.02f);
    EXPECT_TRUE(waiter->isInvoking(&Waiter::delayed));
    waiter->cancelInvoke(&Waiter::delayed);
    EXPECT_FALSE(waiter->isInvoking(&Waiter::delayed));
    engine.runFrames(3);
    EXPECT_TRUE(withoutLateUpdates().empty());
}

TEST_F(RoutineAndDelayTest, ZeroLengthWaitsStartedInAnUpdateEndAtTheNextFrame) {
    using Kind = ZeroWaitStarter::Kind;
    for (const Kind kind : {Kind::InvokeZero, Kind::WaitZeroSeconds, Kind::WaitZeroFrames}) {
        ZeroWaitStarter& starter = engine.scene().createObject("starter").addComponent<ZeroWaitStarter>();
        starter.kind = kind;
        starter.startFrame = engine.time().frameCount + 2;
        engine.runFrames(2);
        EXPECT_EQ(starter.endedAtFrame, 0u) << "kind " << static_cast<int>(kind) << " ended in its own frame";
        engine.runFrame();
        EXPECT_EQ(starter.endedAtFrame, starter.startFrame + 1) << "kind " << static_cast<int>(kind);
    }
}

// A delayed call belongs to its component: once the component is removed (on its own, with its object or with an
// ancestor of its object) the call never runs, though nothing cancelled it.
TEST_F(RoutineAndDelayTest, ADelayedCallNeverRunsOnceItsComponentIsRemoved) {
    enum class Removal { Component, Object, Parent };
    for (const Removal removal : {Removal::Component, Removal::Object, Removal::Parent}) {
        GameObject& parent = engine.scene().createObject("parent");
        CountedCall& caller = engine.scene().createObject("caller", &parent).addComponent<CountedCall>();
        CountedCall::runs = 0;
        caller.invoke(&CountedCall::count, 0.05f);
        switch (removal) {
            case Removal::Component: engine.scene().destroy(caller); break;
            case Removal::Object: engine.scene().destroy(caller.gameObject()); break;
            case Removal::Parent: engine.scene().destroy(parent); break;
        }
        engine.runFrames(10);
        EXPECT_EQ(CountedCall::runs, 0) << "removal " << static_cast<int>(removal);
        EXPECT_EQ(engine.scene().delayedCalls().pendingCount(), 0u);
    }
}

}  // namespace
