/*
 * Checks which contact messages a physics step sends, to whom and in what order. A test places
 * colliders with the PhysicsScene helpers, runs a frame at a time and compares the strings that
 * ContactLog components wrote to the shared list; step() sorts them, so the test of the message
 * order uses stepInOrder() instead. Contacts carry over between steps, so what a step should send
 * depends on the steps before it: a pair enters, stays while it overlaps, then exits or ends
 * silently. Cases given as lambdas each run on a new scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "PhysicsModuleScene.h"
#include "host/navigation/NavAgent.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/SphereCollider.h"

namespace physicstest {
namespace {

using host::GameObject;
using Messages = std::vector<std::string>;

TEST(PhysicsModuleContactsTest, TriggerEntersStaysAndExitsAcrossStepsOnBothSides) {
    PhysicsScene world;
    world.staticBox("box", Vec3::zero());
    GameObject& ball = world.kinematicTrigger("ball", {-3.0f, 0.0f, 0.0f});

    struct Step {
        float x;  // the box spans x in [-0.5, 0.5], the ball's radius is 0.5
        Messages expected;
    };
    // The rows run in order on one scene, each building on the contact the row before it left. At
    // -0.9 the centres are 0.9 apart and box and ball together reach 0.5 + 0.5 = 1, so the ball
    // enters; at 3 it is outside and exits, and the second 3 shows that the exit is sent once.
    const Step steps[] = {
        {-3.0f, {}},
        {-0.9f, {"ball enter box", "box enter ball"}},
        {0.0f, {"ball stay box", "box stay ball"}},
        {3.0f, {"ball exit box", "box exit ball"}},
        {3.0f, {}},
        {0.5f, {"ball enter box", "box enter ball"}},
    };
    for (const Step& step : steps) {
        ball.transform().setPosition({step.x, 0.0f, 0.0f});
        EXPECT_EQ(world.step(), step.expected) << "ball at x = " << step.x;
    }
}

TEST(PhysicsModuleContactsTest, MessagesGoToTheActiveAndEnabledComponentsOfTheCollidersOwnObject) {
    PhysicsScene world;
    world.staticBox("box", Vec3::zero());
    GameObject& crowd = world.logged("crowd", {0.5f, 0.0f, 0.0f});
    // The body sits on the parent and the collider on the child, so a message sent to the body's
    // object would show up as one from "crowd".
    crowd.addComponent<host::Rigidbody>().setKinematic(true);
    GameObject& range = world.logged("range", {0.5f, 0.0f, 0.0f}, &crowd);
    range.addComponent<host::SphereCollider>().setTrigger(true);
    // A second log on the same object: were it served while disabled, "range enter box" would come
    // twice.
    ContactLog& switchedOff = range.addComponent<ContactLog>();
    switchedOff.log = &world.messages;
    switchedOff.setEnabled(false);

    EXPECT_EQ(world.step(), (Messages{"box enter range", "range enter box"})) << "not to the body's object";
}

// Any component class that declares the body mark makes its object a body; the physics knows no kind by name.
class MarkedBody : public host::ComponentOf<MarkedBody>, public host::BodyMarker {};

TEST(PhysicsModuleContactsTest, OnlyPairsOfDifferentBodiesWithAtLeastOneBodyAreReported) {
    // A collider belongs to the nearest body found on its own object or going up its parents. A
    // pair counts when its colliders belong to different bodies, or one to a body and the other to
    // none. The spheres overlap in each row, with centres 0.5 apart and radii adding up to 1, so
    // only this ownership decides.
    const struct {
        const char* name;
        std::function<void(PhysicsScene&)> build;  // two overlapping triggers "a" and "b"
        bool reported;
    } cases[] = {
        {"each on its own rigid body",
         [](PhysicsScene& w) {
             w.kinematicTrigger("a", Vec3::zero());
             w.kinematicTrigger("b", {0.5f, 0.0f, 0.0f});
         },
         true},
        {"one on a body, one without",
         [](PhysicsScene& w) {
             w.kinematicTrigger("a", Vec3::zero());
             w.logged("b", {0.5f, 0.0f, 0.0f}).addComponent<host::SphereCollider>().setTrigger(true);
         },
         true},
        {"neither on a body",
         [](PhysicsScene& w) {
             w.logged("a", Vec3::zero()).addComponent<host::SphereCollider>().setTrigger(true);
             w.logged("b", {0.5f, 0.0f, 0.0f}).addComponent<host::SphereCollider>().setTrigger(true);
         },
         false},
        {"a child of a rigid body's object",
         [](PhysicsScene& w) {
             GameObject& a = w.kinematicTrigger("a", Vec3::zero());
             w.logged("b", {0.5f, 0.0f, 0.0f}, &a).addComponent<host::SphereCollider>().setTrigger(true);
         },
         false},
        {"a grandchild of a navigation agent's object",
         [](PhysicsScene& w) {
             GameObject& crowd = w.object("crowd", Vec3::zero());
             crowd.addComponent<host::NavAgent>();
             w.logged("a", Vec3::zero(), &crowd).addComponent<host::SphereCollider>().setTrigger(true);
             // "member" carries no body, so the search from "b" has to pass it and go on to the
             // agent, which is also the body of "a".
             GameObject& member = w.object("member", Vec3::zero(), &crowd);
             w.logged("b", {0.5f, 0.0f, 0.0f}, &member).addComponent<host::SphereCollider>().setTrigger(true);
         },
         false},
        {"a child of an object whose component only carries the body mark",
         [](PhysicsScene& w) {
             GameObject& marked = w.object("marked", Vec3::zero());
             marked.addComponent<MarkedBody>();
             w.logged("a", Vec3::zero(), &marked).addComponent<host::SphereCollider>().setTrigger(true);
             w.logged("b", {0.5f, 0.0f, 0.0f}, &marked).addComponent<host::SphereCollider>().setTrigger(true);
         },
         false},
        {"below a child that is a body of its own",
         [](PhysicsScene& w) {
             GameObject& a = w.kinematicTrigger("a", Vec3::zero());
             GameObject& part = w.object("part", Vec3::zero(), &a);
             // This nearer body takes "b" away from the one on "a", although "a" is still an
             // ancestor, so the pair spans two bodies.
             part.addComponent<host::Rigidbody>().setKinematic(true);
             w.logged("b", {0.5f, 0.0f, 0.0f}, &part).addComponent<host::SphereCollider>().setTrigger(true);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene world;
        c.build(world);
        const Messages expected = c.reported ? Messages{"a enter b", "b enter a"} : Messages{};
        EXPECT_EQ(world.step(), expected);
    }
}

TEST(PhysicsModuleContactsTest, CollidersFollowTheirBodiesWhenBodiesComeAndGo) {
    PhysicsScene world;
    GameObject& crowd = world.object("crowd", Vec3::zero());
    GameObject& a = world.logged("a", Vec3::zero(), &crowd);
    a.addComponent<host::SphereCollider>().setTrigger(true);
    GameObject& b = world.kinematicTrigger("b", {0.5f, 0.0f, 0.0f});
    b.setParent(&crowd);
    EXPECT_EQ(world.step(), (Messages{"a enter b", "b enter a"}));

    // The body on "b" was the only one in the pair. removeDestroyed() carries out the destruction
    // now, so the next step already finds both colliders without a body.
    world.scene().destroy(*b.getComponent<host::Rigidbody>());
    world.scene().removeDestroyed();
    EXPECT_EQ(world.step(), Messages{}) << "no body left: the pair ends without an exit";

    // On the parent it becomes the body of both children, and colliders of one body make no pair.
    crowd.addComponent<host::Rigidbody>();
    EXPECT_EQ(world.step(), Messages{}) << "one body for both";

    // "a" now finds its own body before the one on the parent, while "b" stays with "crowd", so
    // the pair starts anew with an enter.
    a.addComponent<host::Rigidbody>().setKinematic(true);
    EXPECT_EQ(world.step(), (Messages{"a enter b", "b enter a"})) << "a body of its own again";
}

// Runs an action once, at its next frame update (after that frame's physics step), as game code would.
class AtNextUpdate : public host::ComponentOf<AtNextUpdate> {
public:
    std::function<void()> action;

    void OnUpdate() override {
        // The member is emptied before the call, so the action runs once and may even set a new
        // one for a later frame.
        if (action) std::exchange(action, nullptr)();
    }
};

TEST(PhysicsModuleContactsTest, ContactsEndWithoutExitWhenAColliderStopsTakingPart) {
    const struct {
        const char* name;
        std::function<void(PhysicsScene&, GameObject& ball)> end;
        bool comesBack;  // entered again once undone
        std::function<void(PhysicsScene&, GameObject& ball)> undo;
    } cases[] = {
        {"collider disabled", [](PhysicsScene&, GameObject& b) { b.getComponent<host::Collider>()->setEnabled(false); },
         true, [](PhysicsScene&, GameObject& b) { b.getComponent<host::Collider>()->setEnabled(true); }},
        {"object deactivated", [](PhysicsScene&, GameObject& b) { b.setActive(false); }, true,
         [](PhysicsScene&, GameObject& b) { b.setActive(true); }},
        {"ancestor deactivated", [](PhysicsScene&, GameObject& b) { b.parent()->setActive(false); }, true,
         [](PhysicsScene&, GameObject& b) { b.parent()->setActive(true); }},
        {"moved to a layer that does not meet the box's",
         [](PhysicsScene& w, GameObject& b) {
             // Turns off contacts between layer 0, where the box is, and layer 5. The undo only
             // moves the ball back to layer 0; the setting for the two layers stays off.
             w.physics->layers().setCollision(0, 5, false);
             b.setLayer(5);
         },
         true, [](PhysicsScene&, GameObject& b) { b.setLayer(0); }},
        {"object destroyed", [](PhysicsScene& w, GameObject& b) { w.scene().destroy(b); }, false, nullptr},
        {"ancestor destroyed", [](PhysicsScene& w, GameObject& b) { w.scene().destroy(*b.parent()); }, false, nullptr},
        {"collider destroyed",
         [](PhysicsScene& w, GameObject& b) { w.scene().destroy(*b.getComponent<host::Collider>()); }, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene world;
        world.staticBox("box", Vec3::zero());
        GameObject& holder = world.object("holder", Vec3::zero());
        GameObject& ball = world.kinematicTrigger("ball", {0.5f, 0.0f, 0.0f});
        ball.setParent(&holder);
        ASSERT_EQ(world.step(), (Messages{"ball enter box", "box enter ball"}));

        // The action runs in the update, after the physics step of the same frame, so that step
        // still reports a stay. The contact ends afterwards, and the two silent steps show that no
        // exit follows late.
        world.object("director", Vec3::zero()).addComponent<AtNextUpdate>().action = [&] { c.end(world, ball); };
        EXPECT_EQ(world.step(), (Messages{"ball stay box", "box stay ball"}));
        EXPECT_EQ(world.step(), Messages{});
        EXPECT_EQ(world.step(), Messages{});
        // Leaves before undo, which is null in these rows and would throw when called; "ball" may
        // also refer to an object that no longer exists.
        if (!c.comesBack) continue;
        c.undo(world, ball);
        EXPECT_EQ(world.step(), (Messages{"ball enter box", "box enter ball"}));
    }
}

// Acts when a trigger contact starts, given its own object's collider and the other one.
class OnEnter : public host::ComponentOf<OnEnter> {
public:
    std::function<void(host::Collider& own, host::Collider& other)> action;

    void OnTriggerEnter(host::Collider& other) override { action(*gameObject().getComponent<host::Collider>(), other); }
};

TEST(PhysicsModuleContactsTest, AColliderSwitchedOffOrRemovedDuringTheMessagesGetsNoMoreOfThem) {
    // An empty list means that not even the log on the acting object hears of the contact: once
    // either collider is out, the remaining messages of the pair are dropped. A destruction left
    // to the end of the frame takes nothing out yet, so both messages still arrive.
    const struct {
        const char* name;
        std::function<void(host::Collider& own, host::Collider& other)> action;
        Messages expected;  // each object acts on its enter before its log sees it
    } cases[] = {
        {"disables the other collider", [](host::Collider&, host::Collider& other) { other.setEnabled(false); }, {}},
        {"deactivates the other object",
         [](host::Collider&, host::Collider& other) { other.gameObject().setActive(false); },
         {}},
        {"removes the other object at once",
         [](host::Collider&, host::Collider& other) { other.scene().destroyNow(other.gameObject()); },
         {}},
        {"disables its own collider", [](host::Collider& own, host::Collider&) { own.setEnabled(false); }, {}},
        {"destroys the other object at the end of the frame",
         [](host::Collider&, host::Collider& other) { other.scene().destroy(other.gameObject()); },
         {"ball enter box", "box enter ball"}},
        {"changes nothing", [](host::Collider&, host::Collider&) {}, {"ball enter box", "box enter ball"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene world;
        // The helpers staticBox() and kinematicTrigger() add a ContactLog at once, but here
        // OnEnter has to be added before the log so that it acts before a message is written.
        GameObject& box = world.object("box", Vec3::zero());
        box.addComponent<host::BoxCollider>().setStatic(true);
        GameObject& ball = world.object("ball", {0.5f, 0.0f, 0.0f});
        ball.addComponent<host::Rigidbody>().setKinematic(true);
        ball.addComponent<host::SphereCollider>().setTrigger(true);
        for (GameObject* side : {&box, &ball}) {  // whichever hears of the contact first acts
            side->addComponent<OnEnter>().action = c.action;
            side->addComponent<ContactLog>().log = &world.messages;
        }
        EXPECT_EQ(world.step(), c.expected);
    }
}

TEST(PhysicsModuleContactsTest, MessagesComeInTheSameOrderEveryRunWithExitsFirst) {
    const auto run = [] {
        PhysicsScene world;
        world.staticBox("left", {-1.0f, 0.0f, 0.0f});
        world.staticBox("right", {1.0f, 0.0f, 0.0f});
        GameObject& a = world.kinematicTrigger("a", {-1.0f, 0.0f, 0.0f});
        GameObject& b = world.kinematicTrigger("b", {-1.0f, 0.0f, 0.5f});
        Messages sent = world.stepInOrder();
        // The boxes are one unit apart, so a move of 2 takes both triggers out of one and into the
        // other within a single step. They keep their distance of 0.5, which leaves their own
        // contact a stay.
        a.transform().setPosition({1.0f, 0.0f, 0.0f});
        b.transform().setPosition({1.0f, 0.0f, 0.5f});
        const Messages swapped = world.stepInOrder();
        sent.insert(sent.end(), swapped.begin(), swapped.end());
        // Two exits told to two sides make four messages, which must fill the front of the list;
        // the iterator arithmetic needs at least that many to be there.
        EXPECT_EQ(std::count_if(swapped.begin(), swapped.begin() + 4,
                                [](const std::string& m) { return m.find(" exit ") != std::string::npos; }),
                  4)
            << "both triggers leave the left box before either arrives in the right one";
        return sent;
    };
    const Messages first = run();
    EXPECT_EQ(first.size(), 6u + 10u);  // three pairs enter; then two exits, two enters and the stay of a with b
    // A second scene built the same way must send the same list, so the order may not hang on
    // anything that differs between runs, such as memory addresses.
    EXPECT_EQ(run(), first);
}

TEST(PhysicsModuleContactsTest, SolidBodiesReportCollisionEnterOnceOnBothSides) {
    PhysicsScene world;
    world.staticBox("ground", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
    GameObject& ball = world.logged("ball", {0.0f, 2.0f, 0.0f});
    ball.addComponent<host::Rigidbody>();
    ball.addComponent<host::SphereCollider>();

    Messages all;
    // The ball's centre has 1.5 to fall, from 2 to 0.5, which takes about 28 frames. For the rest
    // of the 100 it lies on the ground, where a repeated enter would lengthen the list.
    for (int frame = 0; frame < 100; ++frame) {
        for (const std::string& message : world.step()) all.push_back(message);
    }
    EXPECT_EQ(all, (Messages{"ball collide ground", "ground collide ball"}));
}

TEST(PhysicsModuleContactsTest, TemplateCopiesTakePartLikeNewColliders) {
    PhysicsScene world;
    world.staticBox("box", Vec3::zero());
    GameObject& templates = world.object("templates", Vec3::zero());
    templates.setActive(false);
    world.kinematicTrigger("ball", Vec3::zero()).setParent(&templates);
    EXPECT_EQ(world.step(), Messages{}) << "the inactive template takes no part";

    // The copy is made outside the inactive parent and so takes part. Its messages reach the list
    // because the copied ContactLog still points to it, and they say "ball" because the copy keeps
    // the name.
    GameObject& copy = world.scene().instantiate(*templates.findChild("ball"), {0.5f, 0.0f, 0.0f}, Quat::identity());
    EXPECT_EQ(world.step(), (Messages{"ball enter box", "box enter ball"}));
    copy.transform().setPosition({5.0f, 0.0f, 0.0f});
    EXPECT_EQ(world.step(), (Messages{"ball exit box", "box exit ball"}));
}

TEST(PhysicsModuleContactsTest, LoadingASceneStartsAfreshAndKeepsWhatIsKeptAcrossLoads) {
    PhysicsScene world;
    world.engine.scenes().add(0, [&world](host::Scene&) {
        world.staticBox("box", Vec3::zero());
        world.kinematicTrigger("ball", {0.5f, 0.0f, 0.0f});
    });
    // Touching counts as contact: "kept" at -0.5 and "ball" at 0.5 both have a radius of 0.5 and
    // meet at the origin. With the box, that makes three pairs and six messages.
    GameObject& kept = world.kinematicTrigger("kept", {-0.5f, 0.0f, 0.0f});
    kept.keepAcrossLoads();
    const Messages allEnter{"ball enter box", "ball enter kept", "box enter ball",
                            "box enter kept", "kept enter ball", "kept enter box"};
    world.engine.loadSceneNow(0);
    EXPECT_EQ(world.step(), allEnter);

    world.engine.loadSceneNow(0);
    EXPECT_EQ(world.step(), allEnter) << "the old scene's contacts end without exits; the new ones all start";
    EXPECT_EQ(world.physics->overlapSphere(Vec3::zero(), 5.0f).size(), 3u) << "nothing of the old scene is left";
}

TEST(PhysicsModuleContactsTest, ScalingAnObjectOrResizingItsBoxReachesFurther) {
    // The box's near face is at x = 1.5 and the trigger ends at 0.5, so a gap of 1 has to be
    // closed. A scale or size of 4 stretches the half extent to 2; moving the centre by 1.5 makes
    // the trigger span 1 to 2.
    const struct {
        const char* name;
        std::function<void(GameObject& trigger)> grow;
    } cases[] = {
        {"object scaled up",
         [](GameObject& t) {
             t.transform().setLocalScale({4.0f, 4.0f, 4.0f});
         }},
        {"parent scaled up",
         [](GameObject& t) {
             t.parent()->transform().setLocalScale({4.0f, 4.0f, 4.0f});
         }},
        {"box made larger",
         [](GameObject& t) {
             t.getComponent<host::BoxCollider>()->setSize({4.0f, 4.0f, 4.0f});
         }},
        {"box centre moved",
         [](GameObject& t) {
             t.getComponent<host::BoxCollider>()->setCenter({1.5f, 0.0f, 0.0f});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene world;
        world.staticBox("box", {2.0f, 0.0f, 0.0f});
        GameObject& holder = world.object("holder", Vec3::zero());
        GameObject& range = world.logged("range", Vec3::zero(), &holder);
        range.addComponent<host::Rigidbody>().setKinematic(true);
        range.addComponent<host::BoxCollider>().setTrigger(true);
        EXPECT_EQ(world.step(), Messages{});

        c.grow(range);
        EXPECT_EQ(world.step(), (Messages{"box enter range", "range enter box"}));
        EXPECT_EQ(world.step(), (Messages{"box stay range", "range stay box"})) << "resizing keeps the contact";
    }
}

}  // namespace
}  // namespace physicstest
