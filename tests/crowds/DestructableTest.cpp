/*
 * Checks what breaking a camp object does to its visuals, its collider and the scene, and how long
 * the remains last. The fixture's build() makes a posed camp and a broken template, sets the flags
 * of the wanted kind and runs a frame; the tests then call DestroyThisObject. The parameterized
 * test compares the state right after the break for each kind, and the last test follows the timed
 * removal. The broken copy is told from its template by standing at the scene root.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/Quat.h"
#include "crowds/Destructable.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "host/physics/BoxCollider.h"
#include "host/view/MeshRenderer.h"

namespace {

// An exact binary fraction, so frames add up without rounding; it also serves as one frame of
// slack in the removal test.
constexpr float frameTime = 1.0f / 64;

enum class CampKind { Plain, CampFire, Tent, Dummy };

// The expected state differs by kind in the children and the renderer only; the collider goes off
// for all of them.
struct CampCase {
    CampKind kind;
    std::array<bool, 4> childrenShownAfter;  // the camp object's four children
    bool rendererOnAfter;
};

// A camp object with four visual children, a renderer and a collider, posed and scaled, and its broken template.
class DestructableTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::SharedFields::resetAll();
        engine.setFixedFrameTime(frameTime);
    }

    Destructable& build(CampKind kind) {
        host::Scene& scene = engine.scene();
        host::GameObject& templates = scene.createObject("templates");
        // Only the parent is switched off, so the template is hidden while its own active flag
        // stays on. A copy placed at the root is therefore visible at once.
        templates.setActive(false);
        host::GameObject& broken = scene.createObject("Broken camp", &templates);
        scene.createObject("Pieces", &broken);

        camp = &scene.createObject("Camp");
        camp->setTag("Destructable");
        camp->transform().setPosition({3.0f, 0.0f, 4.0f});
        camp->transform().setEulerAngles({0.0f, 30.0f, 0.0f});
        // The pose and the uneven scale are far from the defaults, so a copy that missed any of
        // the three would show.
        camp->transform().setLocalScale({2.0f, 1.5f, 2.0f});
        for (int i = 0; i < 4; ++i) scene.createObject("Visual " + std::to_string(i), camp);
        renderer = &camp->addComponent<host::MeshRenderer>();
        collider = &camp->addComponent<host::BoxCollider>();
        auto& destructable = camp->addComponent<Destructable>();
        destructable.destroyedObject = broken;
        destructable.isCampFire = kind == CampKind::CampFire;
        destructable.isTent = kind == CampKind::Tent;
        destructable.isDummy = kind == CampKind::Dummy;
        // The flags are set before this first frame, so they are in place when the component
        // starts running.
        engine.runFrame();
        return destructable;
    }

    // Broken copies in the scene (the template not counted).
    int brokenCopies() {
        int count = 0;
        for (const auto& root : engine.scene().roots()) count += root->name() == "Broken camp" ? 1 : 0;
        return count;
    }
    // Finds the first copy by the template's name, or gives null before the break and after the
    // removal.
    host::GameObject* brokenCopy() {
        for (const auto& root : engine.scene().roots())
            if (root->name() == "Broken camp") return root.get();
        return nullptr;
    }

    host::Engine engine;
    host::GameObject* camp = nullptr;
    host::MeshRenderer* renderer = nullptr;
    host::BoxCollider* collider = nullptr;
};

class DestructableKindTest : public DestructableTest, public ::testing::WithParamInterface<CampCase> {};

TEST_P(DestructableKindTest, BreakingHidesTheIntactVisualsAndShowsTheBrokenCopyInPlace) {
    const CampCase c = GetParam();
    Destructable& destructable = build(c.kind);
    destructable.DestroyThisObject();

    EXPECT_TRUE(destructable.isDestroyed);
    for (std::size_t i = 0; i < c.childrenShownAfter.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(camp->child(i).activeSelf(), c.childrenShownAfter[i]);
    }
    EXPECT_EQ(renderer->enabled(), c.rendererOnAfter);
    EXPECT_FALSE(collider->enabled());

    host::GameObject* copy = brokenCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeInHierarchy());
    // Exact equality is intended: the pose should be handed over unchanged, not recomputed.
    EXPECT_EQ(copy->transform().position(), camp->transform().position());
    EXPECT_EQ(copy->transform().rotation(), camp->transform().rotation());
    EXPECT_EQ(copy->transform().localScale(), (Vec3{2.0f, 1.5f, 2.0f}));
}

// A camp fire loses its first two children and a tent its first three, both keeping the renderer.
// A dummy loses the first child and the renderer, a plain object the renderer alone.
INSTANTIATE_TEST_SUITE_P(Kinds, DestructableKindTest,
                         ::testing::Values(CampCase{CampKind::Plain, {true, true, true, true}, false},
                                           CampCase{CampKind::CampFire, {false, false, true, true}, true},
                                           CampCase{CampKind::Tent, {false, false, false, true}, true},
                                           CampCase{CampKind::Dummy, {false, true, true, true}, false}));

TEST_F(DestructableTest, TheCampAndItsBrokenCopyAreRemovedTwoSecondsLaterAndASecondBreakDoesNothing) {
    Destructable& destructable = build(CampKind::Plain);
    destructable.DestroyThisObject();
    // These references turn false once their object is destroyed, which lets the test ask about it
    // afterwards; the raw camp pointer would dangle.
    const host::Ref<host::GameObject> intact = camp;
    const host::Ref<host::GameObject> copy = brokenCopy();
    engine.runFor(1.0);
    // The second break comes halfway through the wait. It must neither add a copy nor restart the
    // clock, or the camp would last until second 3.
    destructable.DestroyThisObject();
    EXPECT_EQ(brokenCopies(), 1);
    engine.runFor(0.9);
    EXPECT_TRUE(intact);
    EXPECT_TRUE(copy);
    // 1.0 + 0.9 leaves both at 1.9 seconds; this step goes one frame beyond 2.0.
    engine.runFor(0.1 + frameTime);
    EXPECT_FALSE(intact);
    EXPECT_FALSE(copy);
    EXPECT_EQ(brokenCopies(), 0);
}

}  // namespace
