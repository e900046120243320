/*
 * Checks where the camera rig heads and how much of the way it covers in one frame. RigScene
 * builds a crowd of a chosen size and a rig with known offsets, then runs a frame so that the
 * crowd is counted while the match is still waiting. Tests start the match afterwards, run a frame
 * and compare the goal in desiredPosition and desiredAngles, or the camera's own placement. Goal
 * and placement are checked apart because the camera usually covers only part of the way per
 * frame.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "common/Quat.h"
#include "crowds/CollectAlly.h"
#include "crowds/CrowdHandlerPlayer.h"
#include "host/base/DevLogCapture.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "match/GameManager.h"
#include "movement/CameraFollow.h"

namespace {

constexpr float frameTime = 1.0f / 60;
// Away from the origin, so a goal that left out the crowd's position would not match.
const Vec3 crowdStart{10.0f, 0.0f, -4.0f};
const Vec3 cameraStart{0.0f, 5.0f, 0.0f};

// The player's crowd with `people` members, and a camera rig placed away from its goal.
class RigScene {
public:
    explicit RigScene(int people) {
        // Comes first because a start flag left by an earlier test would let the rig move during
        // the frame run below.
        host::SharedFields::resetAll();
        engine.setFixedFrameTime(frameTime);
        host::Scene& scene = engine.scene();
        crowd = &scene.createObject("PLAYER");
        crowd->setTag("Player");
        crowd->transform().setPosition(crowdStart);
        // A hundred live points stand for one person, so 17 people need 1700.
        crowd->addComponent<CollectAlly>().livePoints = people * 100;
        crowd->addComponent<CrowdHandlerPlayer>();
        host::GameObject& camera = scene.createObject("Main Camera");
        camera.transform().setPosition(cameraStart);
        rig = &camera.addComponent<CameraFollow>();
        rig->offset = {0.0f, 10.0f, -10.0f};
        rig->minCameraPosOffset = {0.0f, 0.0f, 0.0f};
        rig->maxCameraPosOffset = {0.0f, 20.0f, -10.0f};
        rig->minEulerAngles = {40.0f, 0.0f, 0.0f};
        rig->maxEulerAngles = {60.0f, 10.0f, 0.0f};
        engine.runFrame();  // the crowd counts its people
    }
    // The crowd and rig pointers lead into this engine; a copy would point into another scene's
    // objects.
    RigScene(const RigScene&) = delete;

    void startMatch() { GameManager::isGameStarted = true; }
    Vec3 cameraPosition() const { return rig->transform().position(); }
    Quat cameraRotation() const { return rig->transform().rotation(); }

    host::Engine engine;
    host::GameObject* crowd = nullptr;
    CameraFollow* rig = nullptr;
};

TEST(CameraFollowTest, TheGoalMovesFromTheNearToTheFarPlacementAsTheCrowdGrows) {
    struct Case {
        int people;
        float share;  // of the way from min to max
    };
    // Each person adds 0.03 to the share, up to 1: 17 give 0.51, 33 give 0.99, and 34 would give
    // 1.02 and are held at 1.
    for (const Case c : {Case{0, 0.0f}, Case{17, 0.51f}, Case{33, 0.99f}, Case{34, 1.0f}, Case{37, 1.0f}}) {
        SCOPED_TRACE(c.people);
        RigScene s(c.people);
        s.startMatch();
        s.engine.runFrame();
        // The base offset plus the share of the way to the far offset. For 17 people the height is
        // 10 + 20 x 0.51 = 20.2 and the depth -10 - 5.1 = -15.1, both relative to the crowd.
        const Vec3 goal = crowdStart + Vec3{0.0f, 10.0f + 20.0f * c.share, -10.0f - 10.0f * c.share};
        EXPECT_NEAR(distance(s.rig->desiredPosition, goal), 0.0f, 1e-4f);
        const Vec3 angles{40.0f + 20.0f * c.share, 10.0f * c.share, 0.0f};
        EXPECT_NEAR(distance(s.rig->desiredAngles, angles), 0.0f, 1e-4f);
    }
}

// 0.125 per second at 60 frames per second: about 0.21 % of the remaining way per frame.
TEST(CameraFollowTest, EachFrameCoversSmoothSpeedTimesFrameTimeOfTheRemainingWay) {
    RigScene s(10);
    s.startMatch();
    s.engine.runFrame();
    // The test does not set smoothSpeed, so this also pins its default of 0.125.
    const float share = 0.125f * frameTime;
    const Vec3 expected = cameraStart + (s.rig->desiredPosition - cameraStart) * share;
    EXPECT_NEAR(distance(s.cameraPosition(), expected), 0.0f, 1e-4f);
    const Quat goal = Quat::fromEuler(s.rig->desiredAngles);
    // For unit quaternions a dot product near 1 means the same orientation.
    EXPECT_NEAR(dot(s.cameraRotation(), Quat::nlerp(Quat::identity(), goal, share)), 1.0f, 1e-6f);
    // Ten people give a goal pitch of 40 + 20 x 0.3 = 46 degrees, so after one small step more
    // than 40 must remain.
    EXPECT_GT(Quat::angleBetween(s.cameraRotation(), goal), 40.0f);
}

TEST(CameraFollowTest, AFrameLongEnoughToCoverTheWholeWaySnapsOntoTheGoal) {
    RigScene s(34);
    s.rig->smoothSpeed = 4.0f;
    s.engine.setFixedFrameTime(0.3f);  // 4 x 0.3 = 1.2, limited to the whole way
    s.startMatch();
    s.engine.runFrame();
    EXPECT_NEAR(distance(s.cameraPosition(), crowdStart + Vec3{0.0f, 30.0f, -20.0f}), 0.0f, 1e-4f);
    EXPECT_NEAR(dot(s.cameraRotation(), Quat::fromEuler({60.0f, 10.0f, 0.0f})), 1.0f, 1e-6f);
}

TEST(CameraFollowTest, BeforeTheStartTheCameraStaysPutEvenWhenTheCrowdMoves) {
    RigScene s(5);
    s.crowd->transform().setPosition({40.0f, 0.0f, 40.0f});
    s.engine.runFor(1.0);
    // Compared exactly, since even a tiny step towards the moved crowd would be wrong here.
    EXPECT_EQ(s.cameraPosition(), cameraStart);
    EXPECT_EQ(s.cameraRotation(), Quat::identity());
}

TEST(CameraFollowTest, AFinishedRigFollowsAtTheBaseOffsetOnlyButKeepsTheCrowdAngles) {
    RigScene s(34);
    // The rig's own flag, separate from GameManager::isGameFinished. With 34 people an unfinished
    // rig would aim 30 above the crowd, while a finished one aims 10 above it.
    s.rig->isGameFinished = true;
    s.startMatch();
    s.engine.runFrame();
    EXPECT_NEAR(distance(s.rig->desiredPosition, crowdStart + s.rig->offset), 0.0f, 1e-4f);
    EXPECT_NEAR(distance(s.rig->desiredAngles, s.rig->maxEulerAngles), 0.0f, 1e-4f);
}

TEST(CameraFollowTest, WithoutATargetTheCameraLogsEveryFrameAndStaysPut) {
    RigScene s(5);
    s.startMatch();
    s.engine.scene().destroy(*s.crowd);
    s.engine.runFrame();  // the crowd goes at the end of this frame
    // Taken after the frame in which the crowd still existed, because the rig could still follow
    // it then.
    const Vec3 before = s.cameraPosition();
    // Capturing starts only now, so three frames must give exactly three lines.
    host::DevLogCapture log(s.engine.devLog());
    s.engine.runFrames(3);
    EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), "No camera target"), 3);
    EXPECT_EQ(s.cameraPosition(), before);
}

}  // namespace
