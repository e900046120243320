/*
 * Checks how a camera turns world points into pixels and which camera counts as the main one. A
 * point passes through the camera's pose, its field of view and the screen size of its engine; x
 * and y come out in pixels and z as the depth along the view. Since a projection may be kept
 * between calls, several tests project once, change one of those inputs and project again. The
 * last two tests follow Camera::main through tags, activity, enabling and destruction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "host/view/Camera.h"
#include "host/view/Screen.h"

using namespace host;

namespace {

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-2f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { SharedFields::resetAll(); }
    Engine engine;
    // The member order matters: the object needs the engine's scene, and the camera needs the
    // object.
    GameObject& cameraObject = engine.scene().createObject("Main Camera");
    Camera& camera = cameraObject.addComponent<Camera>();
};

TEST_F(CameraTest, WorldPointsProjectToPixelsFromTheBottomLeftWithTheirDepth) {
    // 30 degrees is half of a 60 degree vertical field of view, so at depth 10 the top edge lies
    // 10 * tan(30) = 5.77 units above the centre. The 1080 by 1920 screen makes the half width
    // 3.25.
    const float halfHeight = 10.0f * std::tan(30.0f * std::numbers::pi_v<float> / 180.0f);  // at depth 10
    const float halfWidth = halfHeight * 1080.0f / 1920.0f;
    const struct {
        const char* name;
        Vec3 world;
        Vec3 expected;
    } cases[] = {
        {"straight ahead", {0, 0, 10}, {540, 960, 10}},
        {"at the right edge", {halfWidth, 0, 10}, {1080, 960, 10}},
        {"at the bottom-left corner", {-halfWidth, -halfHeight, 10}, {0, 0, 10}},
        {"half way up", {0, halfHeight / 2, 10}, {540, 1440, 10}},
        {"behind", {0, 0, -5}, {540, 960, -5}},
        {"behind and to the right: mirrored", {halfWidth / 2, 0, -5}, {0, 960, -5}},
    };
    // The last row divides by a negative depth: half of halfWidth at depth -5 lies as far out as
    // the full halfWidth at 10, but with the sign turned, so a point on the right lands at x = 0.
    // Half way up gives 960 + 480 = 1440.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectNear(camera.worldToScreenPoint(c.world), c.expected);
    }
}

TEST_F(CameraTest, TheProjectionFollowsTheCameraPoseAndTheScreenSize) {
    cameraObject.transform().setPosition({0, 10, -10});
    cameraObject.transform().lookAt({0, 0, 0});
    // lookAt() puts the target in the middle of the screen, and its depth is the distance, sqrt(10
    // * 10 + 10 * 10).
    expectNear(camera.worldToScreenPoint({0, 0, 0}), {540, 960, std::sqrt(200.0f)});

    cameraObject.transform().setPosition({5, 0, 0});
    cameraObject.transform().setEulerAngles({0, 90, 0});  // looking along +x
    expectNear(camera.worldToScreenPoint({15, 0, 0}), {540, 960, 10});
    // Same pose, new size: the centre moves to half of 1920 by 1080 while the depth stays 10.
    Screen::of(engine).setSize(1920, 1080);
    expectNear(camera.worldToScreenPoint({15, 0, 0}), {960, 540, 10});
}

// A camera that projected before a change gives the very bits of one that never projected before it.
TEST_F(CameraTest, AProjectionKeptFromEarlierFramesIsRederivedAfterEveryKindOfChange) {
    GameObject& rig = engine.scene().createObject("Rig");
    cameraObject.setParent(&rig);
    cameraObject.transform().setLocalPosition({0, 2, -3});
    const Vec3 point{1.5f, 0.25f, 7.0f};
    const struct {
        const char* name;
        void (*change)(GameObject& rig, Camera& camera, Engine& engine);
    } changes[] = {
        {"the parent moves",
         [](GameObject& r, Camera&, Engine&) {
             r.transform().setPosition({0.3f, 0, 1});
         }},
        {"the parent turns",
         [](GameObject& r, Camera&, Engine&) {
             r.transform().setEulerAngles({5, 20, 0});
         }},
        {"the field of view widens", [](GameObject&, Camera& c, Engine&) { c.fieldOfView = 75.0f; }},
        {"the screen turns", [](GameObject&, Camera&, Engine& e) { Screen::of(e).setSize(1920, 1080); }},
    };
    // The changes add up: each row starts from the state the earlier ones left. Projecting first
    // gives the old camera something to keep, which the change must then make out of date.
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        (void)camera.worldToScreenPoint(point);
        c.change(rig, camera, engine);
        // Sits on the same object and so shares the pose, but has projected nothing yet. Its field
        // of view is copied because the third row alters only the old camera.
        Camera& fresh = cameraObject.addComponent<Camera>();
        fresh.fieldOfView = camera.fieldOfView;
        const Vec3 kept = camera.worldToScreenPoint(point);
        const Vec3 derived = fresh.worldToScreenPoint(point);
        EXPECT_EQ(kept.x, derived.x);
        EXPECT_EQ(kept.y, derived.y);
        EXPECT_EQ(kept.z, derived.z);
    }
}

TEST_F(CameraTest, ManyPointsProjectedAtOnceGiveTheBitsOfOneAtATimeAndFollowAMovedCamera) {
    cameraObject.transform().setPosition({3, 7, -12});
    cameraObject.transform().setEulerAngles({20, 35, 5});
    // The fourth point is the first camera position, where the depth is 0. The exact comparison
    // below would fail on a NaN even if both calls gave one.
    const std::vector<Vec3> world{{0, 0, 0}, {4, 2, 1}, {-6, 8, 20}, {3, 7, -12}, {0, 0, -30}};
    std::vector<Vec3> screen(world.size());
    for (const Vec3 moveTo : {Vec3{3, 7, -12}, Vec3{-2, 4, 5}}) {
        cameraObject.transform().setPosition(moveTo);
        camera.worldToScreenPoints(world, screen);
        for (std::size_t i = 0; i < world.size(); ++i) {
            SCOPED_TRACE(i);
            const Vec3 single = camera.worldToScreenPoint(world[i]);
            EXPECT_EQ(screen[i].x, single.x);
            EXPECT_EQ(screen[i].y, single.y);
            EXPECT_EQ(screen[i].z, single.z);
        }
    }
    // One slot short: an output smaller than the input is refused with an exception.
    std::vector<Vec3> tooShort(world.size() - 1);
    EXPECT_THROW(camera.worldToScreenPoints(world, tooShort), std::invalid_argument);
}

TEST_F(CameraTest, ACameraCopiedIntoAnotherEngineProjectsOntoThatEnginesScreen) {
    (void)camera.worldToScreenPoint({0, 0, 10});
    // The source camera has already projected onto its own screen. The copy must not carry that
    // over, so straight ahead is the middle of 400 by 200.
    Engine other;
    Screen::of(other).setSize(400, 200);
    const GameObject& copy = other.scene().instantiate(cameraObject);
    expectNear(copy.getComponent<Camera>()->worldToScreenPoint({0, 0, 10}), {200, 100, 10});
}

TEST_F(CameraTest, TheRendererMatricesAgreeWithWorldToScreenPoint) {
    cameraObject.transform().setPosition({3, 7, -12});
    cameraObject.transform().setEulerAngles({20, 35, 5});
    camera.fieldOfView = 45.0f;
    const Mat4 viewProjection = camera.projectionMatrix() * camera.viewMatrix();
    for (Vec3 world : {Vec3{0, 0, 0}, Vec3{4, 2, 1}, Vec3{-6, 8, 20}}) {
        SCOPED_TRACE(testing::Message() << world.x << "," << world.y << "," << world.z);
        // w carries the depth, and dividing by it gives -1 to 1 across the screen: 0 becomes pixel
        // 540 in x. y is not flipped, as pixels count from the bottom.
        const Vec4 clip = viewProjection * Vec4{world.x, world.y, world.z, 1.0f};
        const Vec3 screen = camera.worldToScreenPoint(world);
        EXPECT_NEAR(clip.w, screen.z, 1e-3f);
        EXPECT_NEAR((clip.x / clip.w + 1.0f) * 0.5f * 1080.0f, screen.x, 1e-1f);
        EXPECT_NEAR((clip.y / clip.w + 1.0f) * 0.5f * 1920.0f, screen.y, 1e-1f);
    }
}

TEST_F(CameraTest, TheMainCameraIsTheFirstActiveTaggedObjectWithAnEnabledCamera) {
    const Scene& scene = engine.scene();
    EXPECT_EQ(Camera::main(scene), nullptr);  // not tagged yet
    GameObject& hidden = engine.scene().createObject("hidden");
    hidden.setTag("MainCamera");
    hidden.addComponent<Camera>();
    hidden.setActive(false);
    cameraObject.setTag("MainCamera");
    // Leaves second as the only match, although two tagged objects come before it: one is inactive
    // and the other has its camera disabled.
    camera.setEnabled(false);
    GameObject& second = engine.scene().createObject("second");
    second.setTag("MainCamera");
    auto& secondCamera = second.addComponent<Camera>();
    EXPECT_EQ(Camera::main(scene), &secondCamera);
    camera.setEnabled(true);
    EXPECT_EQ(Camera::main(scene), &camera);
}

TEST_F(CameraTest, TheMainCameraLookUpFollowsTagChangesDeactivationAndRemoval) {
    Scene& scene = engine.scene();
    GameObject& rig = scene.createObject("rig");
    GameObject& later = scene.createObject("later", &rig);
    later.setTag("MainCamera");
    auto& laterCamera = later.addComponent<Camera>();
    EXPECT_EQ(Camera::main(scene), &laterCamera);
    cameraObject.setTag("MainCamera");  // the tag counts at the look-up, not when the camera was enabled
    EXPECT_EQ(Camera::main(scene), &camera);
    cameraObject.setTag("Untagged");
    EXPECT_EQ(Camera::main(scene), &laterCamera);
    cameraObject.setTag("MainCamera");
    rig.setActive(false);  // an inactive parent takes the camera below it out
    EXPECT_EQ(Camera::main(scene), &camera);
    rig.setActive(true);
    cameraObject.setActive(false);
    EXPECT_EQ(Camera::main(scene), &laterCamera);
    cameraObject.setActive(true);
    EXPECT_EQ(Camera::main(scene), &camera);  // back ahead of the later one, as in scene order
    scene.destroy(cameraObject);
    EXPECT_EQ(Camera::main(scene), &camera);  // still there for the rest of the frame
    engine.runFrame(1.0f / 60.0f);
    EXPECT_EQ(Camera::main(scene), &laterCamera);
    // Only the component goes this time. The object stays, still tagged, and a tag without a
    // camera does not count.
    scene.destroy(laterCamera);
    engine.runFrame(1.0f / 60.0f);
    EXPECT_EQ(Camera::main(scene), nullptr);
}

}  // namespace
