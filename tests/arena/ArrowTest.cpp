/*
 * Checks which object an arrow picks as its target, which way its pivot then faces and when its
 * renderer is shown. Each test builds an ArrowScene, whose constructor already runs the first
 * frame, changes the scene and runs further frames before looking at the result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PropsScene.h"
#include "arena/Arrow.h"
#include "host/view/MeshRenderer.h"

namespace {

using propstest::PropsScene;

// An arrow on a pivot at the origin, criminals at the given places, the "Criminals" list and a judge at -x.
struct ArrowScene : PropsScene {
    explicit ArrowScene(const std::vector<Vec3>& criminalPositions) {
        // Criminals, list and judge must all be in place before the frame at the end, because the
        // tests expect the arrow to have chosen its target by then.
        for (Vec3 p : criminalPositions) criminals.push_back(&object("criminal", p));
        for (host::GameObject* criminal : criminals) criminal->setTag("Criminal");
        collected = &object("Collected");
        collected->setTag("Criminals");
        judge = &object("Judge", {-20.0f, 0.0f, 0.0f});
        pivot = &object("Arrow pivot");
        host::GameObject& arrowObject = object("Arrow", {}, pivot);
        renderer = &arrowObject.addComponent<host::MeshRenderer>();
        arrow = &arrowObject.addComponent<Arrow>();
        arrow->judge = *judge;
        engine.runFrame();
    }

    // The direction is read from the pivot, the arrow's parent, since that is the object that
    // turns.
    Vec3 pointing() const { return pivot->transform().forward(); }

    std::vector<host::GameObject*> criminals;
    host::GameObject* collected = nullptr;
    host::GameObject* judge = nullptr;
    host::GameObject* pivot = nullptr;
    host::MeshRenderer* renderer = nullptr;
    Arrow* arrow = nullptr;
};

void expectPointing(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(ArrowTest, TheArrowStartsOnTheNearestCriminalWithinRange) {
    const struct {
        const char* name;
        std::vector<Vec3> criminals;
        int expected;  // index of the target, -1 for none
    } cases[] = {
        {"nearest", {{0.0f, 0.0f, 10.0f}, {5.0f, 0.0f, 0.0f}}, 1},
        {"tie keeps the first", {{0.0f, 0.0f, 5.0f}, {5.0f, 0.0f, 0.0f}}, 0},
        {"beyond 1000", {{0.0f, 0.0f, 1000.0f}}, -1},
    };
    // Two objects 5 away tie and index 0 wins; one at exactly 1000 is already out of range.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ArrowScene world(c.criminals);
        host::GameObject* expected = c.expected < 0 ? nullptr : world.criminals[static_cast<std::size_t>(c.expected)];
        EXPECT_EQ(world.arrow->targetObject.get(), expected);
        EXPECT_EQ(world.arrow->criminalList.get(), world.collected);
        world.engine.runFrame();
        // The pivot is at the origin, so a target's normalized position is the direction to it:
        // (5, 0, 0) gives (1, 0, 0). Without a target the pivot keeps its initial forward.
        expectPointing(world.pointing(), expected ? expected->transform().position().normalized() : Vec3::forward());
    }
}

TEST(ArrowTest, WithoutACriminalInRangeTheArrowWaitsForTheJudge) {
    ArrowScene world({{0.0f, 0.0f, 2000.0f}});
    world.engine.runFrames(5);
    EXPECT_FALSE(world.arrow->targetObject);
    expectPointing(world.pointing(), Vec3::forward());

    // A child under the collected list is what sends the arrow to the judge, at (-20, 0, 0) and so
    // along -x.
    world.object("caught", {}, world.collected);
    world.engine.runFrames(2);
    EXPECT_TRUE(world.arrow->judgeFound);
    EXPECT_EQ(world.arrow->targetObject.get(), world.judge);
    expectPointing(world.pointing(), {-1.0f, 0.0f, 0.0f});
}

TEST(ArrowTest, TheArrowShowsDuringTheTutorialOrAnEmergencyAndFollowsTheEmergency) {
    ArrowScene world({{0.0f, 0.0f, 5.0f}});
    EXPECT_TRUE(world.renderer->enabled());
    world.arrow->tutorialCompleted = true;
    world.engine.runFrame();
    EXPECT_FALSE(world.renderer->enabled());

    // Placed opposite the criminal at z 5, so facing -z proves that the target has changed.
    host::GameObject& emergency = world.object("Emergency", {0.0f, 0.0f, -8.0f});
    world.arrow->EmergencyCall(emergency);
    world.engine.runFrame();
    EXPECT_TRUE(world.renderer->enabled());
    expectPointing(world.pointing(), {0.0f, 0.0f, -1.0f});
}

}  // namespace
