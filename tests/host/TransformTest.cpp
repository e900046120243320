/*
 * Checks how object transforms combine through a hierarchy of parents, and how objects are looked
 * up by name, path and tag. Each engine test builds its own Engine and creates objects in its
 * scene, so nothing carries over between tests. Simple poses are compared with hand-worked numbers
 * within a tolerance. World values that a transform keeps between reads are compared exactly with
 * Derived, which works them out afresh from local values up the parent chain. Within a test the
 * steps build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include "host/core/Engine.h"

using namespace host;

namespace {

// Compares each component on its own with a tolerance of 0.0001, since turning by 90 degrees
// leaves small rounding errors. A failure is reported at these lines, not at the caller's.
void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(TransformTest, EulerAnglesApplyAboutZThenXThenY) {
    // 90 about z takes +x to +y; then 90 about x takes +y to +z; then 90 about y takes +z to +x.
    expectNear(Quat::fromEuler({90, 90, 90}) * Vec3::right(), Vec3::right());
    expectNear(Quat::fromEuler({0, 90, 0}) * Vec3::forward(), Vec3::right());
    // The turn about x that takes +y to +z takes +z on to -y, so a positive x angle tips forward
    // downwards.
    expectNear(Quat::fromEuler({90, 0, 0}) * Vec3::forward(), -Vec3::up());
    // The triples (x, y, z) and (180 - x, y + 180, z + 180) are the same rotation, so comparing
    // angles works only for the triple that euler() returns. The x values here, 10, 300 (the same
    // as -60) and 0, lie within 90 degrees of zero, and 300 must come back as 300, not -60.
    for (Vec3 angles : {Vec3{10, 20, 30}, Vec3{300, 200, 100}, Vec3{0, 359, 0}})
        expectNear(Quat::fromEuler(angles).euler(), angles);
}

TEST(TransformTest, WorldValuesFollowTheParents) {
    Engine engine;
    GameObject& parent = engine.scene().createObject("parent");
    GameObject& child = engine.scene().createObject("child", &parent);
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    parent.transform().setLocalScale({2, 2, 2});
    child.transform().setLocalPosition({0, 0, 1});
    // Scale comes first, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), the turn
    // about y makes it (2, 0, 0), and the parent's (10, 0, 0) is added.
    expectNear(child.transform().position(), {12, 0, 0});
    expectNear(child.transform().forward(), Vec3::right());

    child.transform().setPosition({10, 0, 4});
    // The same steps undone in reverse: (10, 0, 4) less the parent's position is (0, 0, 4),
    // turning back gives (-4, 0, 0), and halving gives (-2, 0, 0).
    expectNear(child.transform().localPosition(), {-2, 0, 0});
    child.setParent(nullptr);  // keeps its world pose
    expectNear(child.transform().localPosition(), {10, 0, 4});
}

// The world values derived from the root down on every call, as a reference for the kept ones.
struct Derived {
    Vec3 position;
    Quat rotation;
    Vec3 scale;

    // Recurses up to the root, whose local values are its world values, and combines them on the
    // way back. The order and grouping of the operations matter: the results are compared exactly,
    // and an equal formula grouped differently could round differently.
    static Derived of(const GameObject& object) {
        const Transform& local = object.transform();
        if (!object.parent()) return {local.localPosition(), local.localRotation(), local.localScale()};
        const Derived above = of(*object.parent());
        return {above.position + above.rotation * scaled(above.scale, local.localPosition()),
                (above.rotation * local.localRotation()).normalized(), scaled(above.scale, local.localScale())};
    }
};

TEST(TransformTest, KeptWorldValuesFollowEveryChangeAboveThem) {
    Engine engine;
    Scene& scene = engine.scene();
    GameObject& top = scene.createObject("top");
    GameObject& middle = scene.createObject("middle", &top);
    GameObject& bottom = scene.createObject("bottom", &middle);
    GameObject& elsewhere = scene.createObject("elsewhere");
    middle.transform().setLocalPosition({0, 1, 2});
    middle.transform().setLocalEulerAngles({10, 20, 30});
    bottom.transform().setLocalPosition({3, 0, 1});
    elsewhere.transform().setPosition({-5, 2, 7});
    // The changes add up: each starts from the state the previous one left, so reordering or
    // removing an entry alters what later ones test.
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"local position",
         [&] {
             top.transform().setLocalPosition({4, 5, 6});
         }},
        {"the same local position again",
         [&] {
             top.transform().setLocalPosition({4, 5, 6});
         }},
        {"zero of the other sign",
         [&] {
             // The two zeros compare equal, so a setter that skipped equal values would lose the
             // new sign. Only signbit tells them apart.
             top.transform().setLocalPosition({0.0f, 5, 6});
             top.transform().setLocalPosition({-0.0f, 5, 6});
             EXPECT_TRUE(std::signbit(top.transform().localPosition().x));
         }},
        {"local rotation",
         [&] {
             top.transform().setLocalRotation(Quat::fromEuler({0, 45, 0}));
         }},
        {"local scale",
         [&] {
             top.transform().setLocalScale({2, 3, 0.5f});
         }},
        {"Euler angles",
         [&] {
             middle.transform().setLocalEulerAngles({5, 0, 90});
         }},
        {"world position",
         [&] {
             middle.transform().setPosition({1, 1, 1});
         }},
        {"world rotation",
         [&] {
             middle.transform().setRotation(Quat::fromEuler({0, 0, 30}));
         }},
        {"rotate in place",
         [&] {
             top.transform().rotate({0, 15, 0});
         }},
        {"rotate in the world",
         [&] {
             middle.transform().rotate({15, 0, 0}, Space::World);
         }},
        {"translate",
         [&] {
             top.transform().translate({0, 0, 2});
         }},
        {"look at",
         [&] {
             top.transform().lookAt({9, 0, 9});
         }},
        {"new parent, pose kept", [&] { middle.setParent(&elsewhere); }},
        {"moved under the new parent",
         [&] {
             // Nothing on "middle" or "bottom" is set here, so the change reaches "bottom" only
             // through the parent given in the entry before.
             elsewhere.transform().setLocalScale({1, 2, 1});
         }},
        {"new parent, local values kept", [&] { middle.setParent(&top, false); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        (void)bottom.transform().position();  // derived and kept before the change
        c.make();
        // Worked out after the change, from the local values it left. For world setters this tests
        // that kept and derived values agree, not that the requested pose was reached.
        const Derived expected = Derived::of(bottom);
        // Bit for bit.
        EXPECT_EQ(bottom.transform().position(), expected.position);
        EXPECT_EQ(bottom.transform().rotation(), expected.rotation);
        EXPECT_EQ(bottom.transform().lossyScale(), expected.scale);
    }
}

TEST(TransformTest, LookAtRotateAndTranslate) {
    Engine engine;
    Transform& t = engine.scene().createObject("o").transform();
    t.lookAt({0, 0, -5});
    expectNear(t.forward(), -Vec3::forward());
    // Turning by 90 about y takes +z to +x, and so the present forward, -z, to -x.
    t.rotate({0, 90, 0});
    expectNear(t.forward(), -Vec3::right());
    t.translate({0, 0, 2});  // along its own forward
    expectNear(t.position(), {-2, 0, 0});
    t.translate({0, 1, 0}, Space::World);
    expectNear(t.position(), {-2, 1, 0});
}

// The homing step gives the very bits of lookAt then translate, at the root and under a turned, scaled parent, and
// what hangs below follows it.
TEST(TransformTest, TurnAndTranslateMatchesLookAtThenTranslate) {
    Engine engine;
    Scene& scene = engine.scene();
    GameObject& parent = scene.createObject("parent");
    parent.transform().setPosition({1, 2, 3});
    parent.transform().setEulerAngles({10, 40, 5});
    parent.transform().setLocalScale({2, 1, 0.5f});
    const struct {
        const char* where;
        GameObject* parent;
        Vec3 target;
        bool targetWhereItStands;
    } cases[] = {
        {"at the root", nullptr, {7, 1, -4}, false},
        {"under a parent", &parent, {7, 1, -4}, false},
        {"target where it stands", nullptr, {}, true},
        {"target where it stands, under a parent", &parent, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        GameObject& stepwise = scene.createObject("stepwise", c.parent);
        GameObject& combined = scene.createObject("combined", c.parent);
        GameObject& below = scene.createObject("below", &combined);
        below.transform().setLocalPosition({0, 1, 1});
        // Both objects get the same calls in the same order, so they start from identical bits and
        // a later difference can come only from the step itself.
        for (GameObject* o : {&stepwise, &combined}) {
            o->transform().setPosition({0.5f, 0, 0.25f});
            o->transform().setEulerAngles({0, 30, 0});
        }
        // Read back instead of written as a constant: under the turned, scaled parent the position
        // may return slightly rounded, and this case needs a direction of exactly zero.
        const Vec3 target = c.targetWhereItStands ? stepwise.transform().position() : c.target;
        (void)below.transform().position();  // kept before the step
        const Vec3 offset{0, 0, 0.75f};
        stepwise.transform().lookAt(target);
        stepwise.transform().translate(offset);
        Transform& homing = combined.transform();
        // The rotation is worked out as an argument, from the position before the move, just as
        // lookAt runs before translate.
        homing.turnAndTranslate(Transform::lookRotationToward(homing.position(), target, Vec3::up()), offset);
        EXPECT_EQ(combined.transform().localPosition(), stepwise.transform().localPosition());
        EXPECT_EQ(combined.transform().localRotation(), stepwise.transform().localRotation());
        const Derived expected = Derived::of(below);
        EXPECT_EQ(below.transform().position(), expected.position);
        EXPECT_EQ(below.transform().rotation(), expected.rotation);
    }
}

TEST(TransformTest, LookUpsByNamePathTagAndType) {
    Engine engine;
    Scene& s = engine.scene();
    GameObject& canvas = s.createObject("Canvas");
    GameObject& menu = s.createObject("Menu", &canvas);
    GameObject& text = s.createObject("Text", &menu);
    // "Text" stays active itself but counts as inactive through its parent, which hides it from
    // look-ups by name and tag until "Menu" is active again.
    menu.setActive(false);
    text.setTag("Label");
    EXPECT_EQ(canvas.find("Menu/Text"), &text);  // paths include inactive objects
    EXPECT_EQ(s.find("Text"), nullptr);          // names and tags do not
    EXPECT_EQ(s.findWithTag("Label"), nullptr);
    menu.setActive(true);
    EXPECT_EQ(s.find("Text"), &text);
    // A path given to the scene starts with the root object's name, while one given to an object
    // starts below that object.
    EXPECT_EQ(s.find("Canvas/Menu/Text"), &text);
    EXPECT_EQ(s.findWithTag("Label"), &text);
    EXPECT_EQ(canvas.child(0).name(), "Menu");
    EXPECT_EQ(canvas.findChild("Text"), nullptr);  // direct children only
}

}  // namespace
