#include <gtest/gtest.h>

#include "app/SceneCollector.h"
#include "host/view/Animator.h"
#include "host/core/Engine.h"
#include "host/view/MeshRenderer.h"
#include "host/view/ParticleEffect.h"
#include "host/core/SharedFields.h"

using namespace host;

namespace {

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
    const SceneDrawList& collect() {
        collector.collect(scene, engine.time(), list);
        return list;
    }
    const SceneDrawList& frameAndCollect() {
        engine.runFrame();
        return collect();
    }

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
    shape(scene.createObject("ghost"), PrimitiveShape::Sphere, {1, 1, 1, 0.5f});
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
    EXPECT_FLOAT_EQ(at.y, 2.0f);  // the parent's scale applies to the child's offset
    EXPECT_FLOAT_EQ(capsule.model.at(1, 1), 2.0f);
    EXPECT_EQ(capsule.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(drawn.transparent[SceneDrawList::slot(PrimitiveShape::Sphere)].size(), 1u);
}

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
    const auto bodyAt = [&] { return originOf(list.opaque[SceneDrawList::slot(PrimitiveShape::Capsule)][0].model); };

    for (int i = 0; i < 10; ++i) frameAndCollect();
    EXPECT_FLOAT_EQ(bodyAt().y, 0.0f);  // standing still

    animator.setBool("isWalking", true);
    float highest = 0.0f;
    for (int i = 0; i < 50; ++i) {
        frameAndCollect();
        highest = std::max(highest, bodyAt().y);
    }
    EXPECT_GT(highest, 0.05f);  // bobs while walking

    animator.setBool("isWalking", false);
    animator.setTrigger("FireTrigger");
    animator.setTrigger("Win");
    frameAndCollect();
    EXPECT_FALSE(animator.isTriggerSet("FireTrigger"));
    EXPECT_FALSE(animator.isTriggerSet("Win"));
}

TEST_F(SceneCollectorTest, EachPlayOfAParticleEffectBurstsInItsColourForItsDuration) {
    GameObject& holder = scene.createObject("effect");
    holder.transform().setPosition({3, 1, 0});
    auto& effect = holder.addComponent<ParticleEffect>();
    effect.color = {1, 0.5f, 0, 1};
    effect.duration = 0.5f;
    const auto cubes = [&] { return list.opaque[SceneDrawList::slot(PrimitiveShape::Cube)]; };

    frameAndCollect();
    EXPECT_TRUE(cubes().empty());
    effect.play();
    frameAndCollect();
    ASSERT_EQ(cubes().size(), static_cast<std::size_t>(ParticleBursts::particlesPerBurst));
    EXPECT_EQ(cubes()[0].color, effect.color);
    effect.play();  // a second burst beside the first
    frameAndCollect();
    EXPECT_EQ(cubes().size(), 2u * ParticleBursts::particlesPerBurst);
    engine.runFor(0.6);
    EXPECT_TRUE(collect().opaque[SceneDrawList::slot(PrimitiveShape::Cube)].empty());
}

}  // namespace
