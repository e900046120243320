/*
 * Builds small scenes, collects them into a draw list and checks what would be drawn. Renderers
 * end up in the list by shape and by opacity, with blob shadows kept apart, while animators, limb
 * joints and particle effects change what is collected over time. Time comes from the engine, so
 * animated tests run a frame before each collect. The same collector and list serve a whole test,
 * so a later collect replaces the earlier contents.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/SceneCollector.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "host/view/Animator.h"
#include "host/view/LimbJoint.h"
#include "host/view/MeshRenderer.h"
#include "host/view/ParticleEffect.h"

using namespace host;

namespace {

// The translation sits in the fourth column, with at taking row and then column.
Vec3 originOf(const Mat4& m) { return {m.at(0, 3), m.at(1, 3), m.at(2, 3)}; }

class SceneCollectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        SharedFields::resetAll();
        engine.setFixedFrameTime(1.0f / 50);
    }

    MeshRenderer& shape(GameObject& o, PrimitiveShape s, Color color = Color::white()) {
        auto& renderer = o.addComponent<MeshRenderer>();
        renderer.shape = s;
        renderer.color = color;
        return renderer;
    }
    // Returns the fixture's own list, not a copy, so a reference kept by a test shows the contents
    // of the latest collect.
    const SceneDrawList& collect() {
        collector.collect(scene, engine.time(), list);
        return list;
    }
    // At the fixed frame time of 1/50 s, 50 calls make one second of animation.
    const SceneDrawList& frameAndCollect() {
        engine.runFrame();
        return collect();
    }

    // The scene reference is taken from the engine, so the engine has to be declared before it.
    Engine engine;
    Scene& scene = engine.scene();
    SceneCollector collector;
    SceneDrawList list;
};

TEST_F(SceneCollectorTest, EnabledRenderersOfActiveObjectsAreGroupedByShapeWithWorldTransforms) {
    GameObject& crowd = scene.createObject("crowd");
    crowd.transform().setPosition({10, 0, 0});
    crowd.transform().setLocalScale({2, 2, 2});
    GameObject& body = scene.createObject("body", &crowd);
    body.transform().setLocalPosition({0, 1, 0});
    shape(body, PrimitiveShape::Capsule, {1, 0, 0, 1});
    // An alpha of 0.5 sends this one to the transparent list; the fully opaque capsule goes to the
    // other.
    shape(scene.createObject("ghost"), PrimitiveShape::Sphere, {1, 1, 1, 0.5f});
    // Neither cube may be drawn: one has its renderer disabled, the other is active itself but
    // sits under an inactive parent. That leaves the capsule and the sphere, hence a count of 2.
    shape(scene.createObject("switched off"), PrimitiveShape::Cube).setEnabled(false);
    GameObject& hidden = scene.createObject("hidden");
    shape(scene.createObject("under hidden", &hidden), PrimitiveShape::Cube);
    hidden.setActive(false);

    const SceneDrawList& drawn = collect();
    EXPECT_EQ(drawn.instanceCount(), 2u);
    ASSERT_EQ(drawn.opaque[SceneDrawList::slot(PrimitiveShape::Capsule)].size(), 1u);
    const auto& capsule = drawn.opaque[SceneDrawList::slot(PrimitiveShape::Capsule)][0];
    const Vec3 at = originOf(capsule.model);
    EXPECT_FLOAT_EQ(at.x, 10.0f);
    // The local offset of 1 times the parent's scale of 2.
    EXPECT_FLOAT_EQ(at.y, 2.0f);  // the parent's scale applies to the child's offset
    EXPECT_FLOAT_EQ(capsule.model.at(1, 1), 2.0f);
    EXPECT_EQ(capsule.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(drawn.transparent[SceneDrawList::slot(PrimitiveShape::Sphere)].size(), 1u);
}

// Of four objects only the member casts a shadow. The floor is a cube stretched to 20 x 20, the
// plane is a ground shape, and the sphere hangs one unit above the height where shadows have faded
// out. The member rests at height 0, so its shadow has full strength.
TEST_F(SceneCollectorTest, SmallObjectsNearTheGroundCastBlobShadowsAndFloorsDoNot) {
    shape(scene.createObject("member"), PrimitiveShape::Capsule);
    GameObject& floor = scene.createObject("floor");
    floor.transform().setLocalScale({20, 0.2f, 20});
    shape(floor, PrimitiveShape::Cube);
    shape(scene.createObject("plane"), PrimitiveShape::Plane);
    GameObject& high = scene.createObject("high");
    high.transform().setPosition({0, SceneCollector::shadowFadeHeight + 1, 0});
    shape(high, PrimitiveShape::Sphere);

    const SceneDrawList& drawn = collect();
    ASSERT_EQ(drawn.shadows.size(), 1u);
    EXPECT_FLOAT_EQ(drawn.shadows[0].strength, 1.0f);
}

TEST_F(SceneCollectorTest, AnimatorsMoveTheMembersBelowThemAndTheFrontEndConsumesTheirTriggers) {
    GameObject& member = scene.createObject("member");
    auto& animator = member.addComponent<Animator>();
    shape(scene.createObject("body", &member), PrimitiveShape::Capsule);
    // Reads the first capsule of the latest collect, so it may only be called after one that drew
    // the body.
    const auto bodyAt = [&] { return originOf(list.opaque[SceneDrawList::slot(PrimitiveShape::Capsule)][0].model); };

    for (int i = 0; i < 10; ++i) frameAndCollect();
    EXPECT_FLOAT_EQ(bodyAt().y, 0.0f);  // standing still

    animator.setBool("isWalking", true);
    float highest = 0.0f;
    // The bob rises and falls, so a single frame could catch it near the ground; the highest point
    // over one second is kept instead.
    for (int i = 0; i < 50; ++i) {
        frameAndCollect();
        highest = std::max(highest, bodyAt().y);
    }
    EXPECT_GT(highest, 0.05f);  // bobs while walking

    animator.setBool("isWalking", false);
    animator.setTrigger("FireTrigger");
    animator.setTrigger("Win");
    // Both triggers are set together, and a single frame with its collect must clear the two of
    // them.
    frameAndCollect();
    EXPECT_FALSE(animator.isTriggerSet("FireTrigger"));
    EXPECT_FALSE(animator.isTriggerSet("Win"));
}

// Walking swings the legs the opposite ways about their hip joints; a strike swings the right arm forward, and
// without an animator above a joint keeps its own rotation.
TEST_F(SceneCollectorTest, LimbJointsSwingWithTheAnimatorAboveThem) {
    GameObject& member = scene.createObject("member");
    auto& animator = member.addComponent<Animator>();
    // Hangs a foot cube one unit below a joint that is one unit above its parent, which puts the
    // foot at the parent's origin at rest. When the joint swings, the foot's z is the sine of the
    // angle, so it shows the swing directly.
    const auto limb = [&](const char* name, LimbJoint::Limb kind, GameObject& parent) -> GameObject& {
        GameObject& joint = scene.createObject(name, &parent);
        joint.transform().setLocalPosition({0, 1, 0});
        joint.addComponent<LimbJoint>().limb = kind;
        GameObject& foot = scene.createObject("foot", &joint);
        foot.transform().setLocalPosition({0, -1, 0});
        shape(foot, PrimitiveShape::Cube);
        return joint;
    };
    limb("left", LimbJoint::Limb::LeftLeg, member);
    limb("right", LimbJoint::Limb::RightLeg, member);
    // Relies on the cubes being listed in the order their limbs were created: left first, then
    // right.
    const auto feetZ = [&] {
        const auto& cubes = list.opaque[SceneDrawList::slot(PrimitiveShape::Cube)];
        return std::pair{originOf(cubes[0].model).z, originOf(cubes[1].model).z};
    };

    frameAndCollect();
    EXPECT_NEAR(feetZ().first, 0.0f, 1e-4f);  // standing: hanging straight down
    animator.setBool("isWalking", true);
    float widest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        frameAndCollect();
        const auto [left, right] = feetZ();
        // Feet on opposite sides have z values of opposite sign, so their product is negative. The
        // small allowance covers rounding as both pass the middle.
        EXPECT_LE(left * right, 1e-6f) << "the feet swing to opposite sides";
        widest = std::max(widest, std::abs(left - right));
    }
    EXPECT_GT(widest, 0.5f);

    // Added after the walking checks, so the arm's cube comes third and the indices of the legs
    // stay as they were.
    limb("arm", LimbJoint::Limb::RightArm, member);
    animator.setBool("isWalking", false);
    for (int i = 0; i < 50; ++i) frameAndCollect();  // comes to a stand
    animator.setTrigger("FireTrigger");
    for (int i = 0; i < 10; ++i) frameAndCollect();  // half way through the strike
    const auto& cubes = list.opaque[SceneDrawList::slot(PrimitiveShape::Cube)];
    ASSERT_EQ(cubes.size(), 3u);
    // On a limb one unit long, z above 0.5 means a swing of more than 30 degrees.
    EXPECT_GT(originOf(cubes[2].model).z, 0.5f) << "the right arm swings forward";

    GameObject& loose = scene.createObject("ragdoll");
    // This parent has no animator. Turning the joint 90 degrees about z carries the foot's offset
    // from (0, -1, 0) to one unit along x; the absolute value leaves the side open.
    limb("arm", LimbJoint::Limb::RightArm, loose).transform().setLocalEulerAngles({0, 0, 90});
    frameAndCollect();
    // The reference taken above still points into the list, so it now shows the fourth cube as
    // well.
    ASSERT_EQ(cubes.size(), 4u);
    EXPECT_NEAR(std::abs(originOf(cubes[3].model).x), 1.0f, 1e-4f);  // its own rotation: held out sideways
}

// The crowds keep unused members far overhead: with the view's frustum, figures outside it are left out whole.
TEST_F(SceneCollectorTest, FiguresOutsideTheViewAreLeftOutWithEverythingBelowThem) {
    const auto figure = [&](const char* name, Vec3 at) {
        GameObject& member = scene.createObject(name);
        member.transform().setPosition(at);
        member.addComponent<Animator>();
        shape(scene.createObject("body", &member), PrimitiveShape::Capsule);
    };
    figure("seen", {0, 0, 10});
    figure("overhead", {0, 10000, 10});
    // Flipping z makes +z the viewing direction, so the figure at z 10 lies between the near plane
    // at 0.1 and the far plane at 100. The other one is at the same depth but 10000 up, far
    // outside the view.
    const Mat4 viewProjection = Mat4::perspective(60.0f, 1.0f, 0.1f, 100.0f) * Mat4::scale({1, 1, -1});
    const ViewFrustum frustum(viewProjection);
    collector.collect(scene, engine.time(), list, &frustum);
    EXPECT_EQ(list.opaque[SceneDrawList::slot(PrimitiveShape::Capsule)].size(), 1u);
    EXPECT_EQ(list.shadows.size(), 1u);
    // Without a frustum nothing is culled, so both bodies appear. The count is 2 and not 3 because
    // the list is filled afresh.
    collector.collect(scene, engine.time(), list);
    EXPECT_EQ(list.opaque[SceneDrawList::slot(PrimitiveShape::Capsule)].size(), 2u);
}

TEST_F(SceneCollectorTest, EachPlayOfAParticleEffectBurstsInItsColourForItsDuration) {
    GameObject& holder = scene.createObject("effect");
    holder.transform().setPosition({3, 1, 0});
    auto& effect = holder.addComponent<ParticleEffect>();
    effect.color = {1, 0.5f, 0, 1};
    effect.duration = 0.5f;
    // Returns a copy of the cube list, so each call has to follow the collect it is meant to
    // check.
    const auto cubes = [&] { return list.opaque[SceneDrawList::slot(PrimitiveShape::Cube)]; };

    frameAndCollect();
    EXPECT_TRUE(cubes().empty());
    effect.play();
    frameAndCollect();
    ASSERT_EQ(cubes().size(), static_cast<std::size_t>(ParticleBursts::particlesPerBurst));
    EXPECT_EQ(cubes()[0].color, effect.color);
    // The first burst is only a frame old and lasts 0.5 s, so both are alive at the next collect
    // and their particles add up.
    effect.play();  // a second burst beside the first
    frameAndCollect();
    EXPECT_EQ(cubes().size(), 2u * ParticleBursts::particlesPerBurst);
    // 0.6 s outlasts the 0.5 s duration of both bursts, the later one included.
    engine.runFor(0.6);
    EXPECT_TRUE(collect().opaque[SceneDrawList::slot(PrimitiveShape::Cube)].empty());
}

}  // namespace
