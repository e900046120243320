/*
 * Checks which pairs of colliders updateContacts reports and how a contact runs from enter through
 * stay to exit. Most tests place colliders in a ContactScene, whose step advances the world,
 * updates the contacts and turns the events into a short text to compare. The world remembers
 * contacts between updates, so the order of moves and steps within a test decides whether a pair
 * enters or stays. The last test compares the reported pairs of a scattered layout with distances
 * worked out directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/base/Random.h"
#include "host/physics/world/PhysicsWorld.h"

namespace host {
namespace {

// No body is set, so a box made here reports contacts with colliders that have a body, but not
// with others that have none.
ColliderDesc staticBox(uint64_t key, Vec3 position) {
    return {.isStatic = true, .userData = key, .position = position};
}

ColliderDesc triggerSphere(uint64_t key, Vec3 position, uint32_t body) {
    return {.shape = ColliderShape::Sphere,
            .radius = 0.25f,
            .isTrigger = true,
            .body = body,
            .userData = key,
            .position = position};
}

// The messages of one step as text, e.g. "enter:1-2 stay:3-4 collide:5-6".
std::string describe(const ContactEvents& events) {
    std::string text;
    // A space goes in front of each entry except the first, so a step without events gives an
    // empty string. The kinds appear in the order of the calls below, not in the order in which
    // the contacts arose.
    const auto add = [&text](const char* kind, const std::vector<ContactEvent>& list) {
        for (const ContactEvent& event : list) {
            if (!text.empty()) text += ' ';
            text += std::string(kind) + ':' + std::to_string(event.first) + '-' + std::to_string(event.second);
        }
    };
    add("enter", events.triggerEnter);
    add("stay", events.triggerStay);
    add("exit", events.triggerExit);
    add("collide", events.collisionEnter);
    return text;
}

struct ContactScene {
    void moveTo(ColliderId id, Vec3 position) { world.setPose(id, position, Quat::identity(), Vec3::one()); }
    // The text is built before the function returns, so tests can keep it while later steps
    // produce new events.
    std::string step() {
        world.stepDynamics(0.02f);
        return describe(world.updateContacts());
    }

    PhysicsWorld world;
};

TEST(PhysicsContactsTest, TriggerEntersStaysAndExitsAcrossSteps) {
    ContactScene scene;
    scene.world.addCollider(staticBox(1, Vec3::zero()));
    const ColliderId sphere = scene.world.addCollider(triggerSphere(2, {-3.0f, 0.0f, 0.0f}, 7));

    struct Step {
        float x;
        const char* expected;
    };
    // The box spans x in [-0.5, 0.5]; the sphere's radius is 0.25.
    const Step steps[] = {{-3.0f, ""},        {-0.78f, ""},       {-0.755f, "enter:1-2"},
                          {0.0f, "stay:1-2"}, {0.6f, "stay:1-2"}, {3.0f, "exit:1-2"},
                          {3.0f, ""},         {0.0f, "enter:1-2"}};
    for (const Step& step : steps) {
        scene.moveTo(sphere, {step.x, 0.0f, 0.0f});
        EXPECT_EQ(scene.step(), step.expected) << "sphere at x = " << step.x;
    }
}

TEST(PhysicsContactsTest, SolidPairGivesCollisionEnterOncePerTouch) {
    ContactScene scene;
    scene.world.addCollider(staticBox(1, Vec3::zero()));
    ColliderDesc solid = triggerSphere(2, {-3.0f, 0.0f, 0.0f}, 7);
    // The sphere becomes solid but gets no rigid body, so the test places it by hand and overlaps
    // stay as they are set.
    solid.isTrigger = false;
    const ColliderId sphere = scene.world.addCollider(solid);

    // At x = -0.7 the sphere reaches to -0.45, which is inside the box. Staying in touch and
    // parting give no text for a solid pair, so the second "collide" is what shows that the
    // contact had ended.
    const std::pair<float, const char*> steps[] = {
        {-0.7f, "collide:1-2"}, {-0.6f, ""}, {-3.0f, ""}, {-0.7f, "collide:1-2"}};
    for (const auto& [x, expected] : steps) {
        scene.moveTo(sphere, {x, 0.0f, 0.0f});
        EXPECT_EQ(scene.step(), expected) << "sphere at x = " << x;
    }
}

TEST(PhysicsContactsTest, BodiesAndTheLayerMatrixDecideWhichPairsReport) {
    struct Case {
        const char* name;
        uint32_t triggerBody;
        uint32_t solidBody;
        bool layersCollide;
        const char* expected;
    };
    // A pair reports when its body numbers differ, and 0 stands for no body. One collider with a
    // body is therefore enough, while 0 with 0 is silent just like 3 with 3.
    const Case cases[] = {
        {"different bodies", 1, 2, true, "enter:1-2"},
        {"only one in a body", 0, 2, true, "enter:1-2"},
        {"same body", 3, 3, true, ""},
        {"no body on either", 0, 0, true, ""},
        {"layers kept apart", 1, 2, false, ""},
    };
    for (const Case& c : cases) {
        ContactScene scene;
        ColliderDesc trigger = triggerSphere(1, Vec3::zero(), c.triggerBody);
        trigger.layer = 1;
        // The centres are 0.3 apart and the radii add up to 0.5, so the spheres overlap in every
        // case and silence can come only from the bodies or the layers.
        ColliderDesc solid = triggerSphere(2, {0.3f, 0.0f, 0.0f}, c.solidBody);
        solid.isTrigger = false;
        solid.layer = 2;
        scene.world.layers().setCollision(1, 2, c.layersCollide);
        scene.world.addCollider(trigger);
        scene.world.addCollider(solid);

        EXPECT_EQ(scene.step(), c.expected) << c.name;
        // A pair that entered must stay in the second step, and one that was silent must remain
        // silent.
        EXPECT_EQ(scene.step(), std::string(c.expected).empty() ? "" : "stay:1-2") << c.name;
    }
}

TEST(PhysicsContactsTest, ContactsEndSilentlyWhenAColliderGoesAndRestartWhenItSwitches) {
    using Action = std::function<void(ContactScene&, ColliderId box, ColliderId sphere)>;
    struct Case {
        const char* name;
        Action act;
        const char* expected;
    };
    // Moving apart is the one action here that gives an exit. Removing or disabling a collider, or
    // closing its layers, drops the contact without an event, so code that waits for an exit gets
    // none in those cases.
    const Case cases[] = {
        {"drawn apart",
         [](ContactScene& s, ColliderId, ColliderId sphere) {
             s.moveTo(sphere, {5, 0, 0});
         },
         "exit:1-2"},
        {"sphere disabled", [](ContactScene& s, ColliderId, ColliderId sphere) { s.world.setEnabled(sphere, false); },
         ""},
        {"box disabled", [](ContactScene& s, ColliderId box, ColliderId) { s.world.setEnabled(box, false); }, ""},
        {"sphere removed", [](ContactScene& s, ColliderId, ColliderId sphere) { s.world.removeCollider(sphere); }, ""},
        {"box removed", [](ContactScene& s, ColliderId box, ColliderId) { s.world.removeCollider(box); }, ""},
        {"sphere moved to a layer kept apart",
         [](ContactScene& s, ColliderId, ColliderId sphere) {
             s.world.layers().setCollision(0, 4, false);
             s.world.setLayer(sphere, 4);
         },
         ""},
        {"matrix changed", [](ContactScene& s, ColliderId, ColliderId) { s.world.layers().setCollision(0, 0, false); },
         ""},
        {"sphere moved to a layer that still collides",
         [](ContactScene& s, ColliderId, ColliderId sphere) { s.world.setLayer(sphere, 4); }, "stay:1-2"},
        {"sphere disabled and enabled again",
         [](ContactScene& s, ColliderId, ColliderId sphere) {
             // Both calls fall between two updates. The pair touches before and after them, yet it
             // must enter again, so the switch itself has to end the old contact.
             s.world.setEnabled(sphere, false);
             s.world.setEnabled(sphere, true);
         },
         "enter:1-2"},
        {"sphere turned solid",
         [](ContactScene& s, ColliderId, ColliderId sphere) { s.world.setTrigger(sphere, false); }, "collide:1-2"},
        {"box replaced by another in its slot",
         [](ContactScene& s, ColliderId box, ColliderId) {
             // The new box stands exactly where the old one did. It must enter as a new pair and
             // not take over the old contact as a stay. The text reads 2-3 because the smaller key
             // comes first, and here that is the sphere's.
             s.world.removeCollider(box);
             s.world.addCollider(staticBox(3, Vec3::zero()));
         },
         "enter:2-3"},
    };
    for (const Case& c : cases) {
        ContactScene scene;
        const ColliderId box = scene.world.addCollider(staticBox(1, Vec3::zero()));
        const ColliderId sphere = scene.world.addCollider(triggerSphere(2, {0.5f, 0.0f, 0.0f}, 7));
        // Both earlier steps are asserted so that the action meets a contact that is already
        // established. Otherwise an "enter" afterwards would prove nothing.
        ASSERT_EQ(scene.step(), "enter:1-2") << c.name;
        ASSERT_EQ(scene.step(), "stay:1-2") << c.name;

        c.act(scene, box, sphere);
        EXPECT_EQ(scene.step(), c.expected) << c.name;
    }
}

TEST(PhysicsContactsTest, EventsCarryKeysAndTriggerFlagsInKeyOrder) {
    ContactScene scene;
    // Keys are handed out in a different order from that of adding, so events listed in the order
    // of insertion would not match the expected list.
    scene.world.addCollider(staticBox(5, Vec3::zero()));
    scene.world.addCollider(triggerSphere(30, {0.2f, 0.0f, 0.0f}, 1));
    scene.world.addCollider(triggerSphere(10, {-0.2f, 0.0f, 0.0f}, 2));
    scene.world.addCollider(triggerSphere(20, {0.0f, 0.2f, 0.0f}, 3));
    ColliderDesc triggerBox = staticBox(50, {10.0f, 0.0f, 0.0f});
    triggerBox.isTrigger = true;
    scene.world.addCollider(triggerBox);
    ColliderDesc solid = triggerSphere(40, {10.0f, 0.0f, 0.0f}, 4);
    solid.isTrigger = false;
    scene.world.addCollider(solid);

    scene.world.stepDynamics(0.02f);
    const ContactEvents& events = scene.world.updateContacts();

    // Events are sorted by first key and then by second, with the smaller key first. The two flags
    // tell whether the first and the second collider are triggers. The three spheres overlap one
    // another as well as the box, so trigger pairs report too. In the pair 40 and 50 one trigger
    // is enough to make it a trigger event, which leaves collisionEnter empty.
    const std::vector<ContactEvent> expected = {
        {5, 10, false, true}, {5, 20, false, true}, {5, 30, false, true},  {10, 20, true, true},
        {10, 30, true, true}, {20, 30, true, true}, {40, 50, false, true},
    };
    EXPECT_EQ(events.triggerEnter, expected);
    EXPECT_TRUE(events.collisionEnter.empty());
}

TEST(PhysicsContactsTest, BoxPairsTouchWhereTheyOverlap) {
    struct Case {
        const char* name;
        Vec3 position;      // of the small box
        Vec3 halfExtents;   // of the small box
        float turnDegrees;  // of the small box about y
        bool touching;
    };
    // The large box spans 4 x 1 x 2 around the origin, turned 30 degrees about y.
    const Quat turned = Quat::fromAxisAngle(Vec3::up(), 30.0f);
    // The offsets are turned with the large box, so 2.199 and 2.201 lie along its own long axis.
    // With the small half extent of 0.2 the near face is at 1.999 or 2.001, against an end at 2.
    // In "holding the large box's centre" a long bar crosses the box and neither has a corner
    // inside the other, so a test of corners alone would miss it.
    const Case cases[] = {
        {"held in the middle", Vec3::zero(), {0.2f, 0.2f, 0.2f}, 0.0f, true},
        {"centre just inside the end", turned * Vec3{1.95f, 0.0f, 0.0f}, {0.2f, 0.2f, 0.2f}, 45.0f, true},
        {"centre just outside the end", turned * Vec3{2.05f, 0.0f, 0.0f}, {0.2f, 0.2f, 0.2f}, 0.0f, true},
        {"holding the large box's centre", Vec3::zero(), {3.0f, 0.3f, 0.3f}, 80.0f, true},
        {"corners crossing", turned * Vec3{2.2f, 0.0f, 1.2f}, {0.4f, 0.4f, 0.4f}, 45.0f, true},
        {"faces overlapping a millimetre", turned * Vec3{2.199f, 0.0f, 0.0f}, {0.2f, 0.2f, 0.2f}, 30.0f, true},
        {"faces a millimetre apart", turned * Vec3{2.201f, 0.0f, 0.0f}, {0.2f, 0.2f, 0.2f}, 30.0f, false},
        {"apart beyond the end", turned * Vec3{2.5f, 0.0f, 0.0f}, {0.2f, 0.2f, 0.2f}, 0.0f, false},
        {"apart above", {0.0f, 0.8f, 0.0f}, {0.2f, 0.2f, 0.2f}, 10.0f, false},
    };
    for (const Case& c : cases) {
        ContactScene scene;
        scene.world.addCollider(
            {.halfExtents = {2.0f, 0.5f, 1.0f}, .isStatic = true, .userData = 1, .rotation = turned});
        scene.world.addCollider({.halfExtents = c.halfExtents,
                                 .isTrigger = true,
                                 .body = 1,
                                 .userData = 2,
                                 .position = c.position,
                                 .rotation = Quat::fromAxisAngle(Vec3::up(), c.turnDegrees)});
        // A new scene is built for each case, so a touching pair shows up as an enter in its first
        // step.
        EXPECT_EQ(scene.step(), c.touching ? "enter:1-2" : "") << c.name;
    }
}

// Signed distance between a sphere and an axis-aligned unit box centred at `box`.
float sphereBoxDistance(Vec3 centre, float radius, Vec3 box) {
    const Vec3 low = box - Vec3{0.5f, 0.5f, 0.5f};
    const Vec3 high = box + Vec3{0.5f, 0.5f, 0.5f};
    // Clamping the centre to the box gives the nearest point of the box. A centre at x = 0.8
    // beside a box at the origin clamps to 0.5, so a radius of 0.5 gives 0.3 - 0.5 = -0.2.
    const Vec3 closest{std::clamp(centre.x, low.x, high.x), std::clamp(centre.y, low.y, high.y),
                       std::clamp(centre.z, low.z, high.z)};
    // Clamping returns values within the limits unchanged, so the exact comparison holds for a
    // centre inside the box.
    const bool inside = closest == centre;
    // For a centre inside the box the result is a flat -radius, not the real depth. That is enough
    // for the caller, which only asks whether the value is below -0.05.
    return inside ? -radius : distance(centre, closest) - radius;
}

TEST(PhysicsContactsTest, FindsTheTouchingPairsOfAScatteredLayoutAsItMoves) {
    constexpr int boxCount = 150;
    constexpr int sphereCount = 150;
    constexpr float radius = 0.5f;
    // Bullet rounds box corners a little, so pairs this close to touching may go either way.
    constexpr float undecided = 0.05f;
    Random random(11);
    // The braces fix the order of the two draws, x before z. Everything lies in the plane y = 0,
    // which keeps the layout dense enough for many contacts.
    const auto scatter = [&random] { return Vec3{random.range(-12.0f, 12.0f), 0.0f, random.range(-12.0f, 12.0f)}; };

    PhysicsWorld world;
    std::vector<Vec3> boxes;
    for (int i = 0; i < boxCount; ++i) {
        boxes.push_back(scatter());
        world.addCollider(staticBox(static_cast<uint64_t>(i), boxes.back()));
    }
    std::vector<ColliderId> spheres;
    for (int i = 0; i < sphereCount; ++i) {
        ColliderDesc sphere =
            triggerSphere(static_cast<uint64_t>(1000 + i), Vec3::zero(), static_cast<uint32_t>(i + 1));
        sphere.radius = radius;
        spheres.push_back(world.addCollider(sphere));
    }

    for (int round = 0; round < 3; ++round) {
        std::vector<Vec3> centres;
        for (const ColliderId sphere : spheres) {
            centres.push_back(scatter());
            // The spheres were all created at the origin. They are moved before the first update,
            // so that pile does not show up in the contacts.
            world.setPose(sphere, centres.back(), Quat::identity(), Vec3::one());
        }
        const ContactEvents& events = world.updateContacts();
        std::set<std::pair<uint64_t, uint64_t>> reported;
        // Pairs that touch now are split between the two lists: those new in this round enter, and
        // those that also touched in the round before stay. Exits are left out because those pairs
        // have parted.
        for (const auto* list : {&events.triggerEnter, &events.triggerStay}) {
            for (const ContactEvent& event : *list) reported.insert({event.first, event.second});
        }

        // With few contacts the checks below would mostly confirm pairs that are apart, so a
        // layout that is too sparse stops the test here.
        ASSERT_GT(reported.size(), 20u) << "the layout should make plenty of contacts";
        // The smaller key has to be passed as keyA, because the set holds the pairs in that order.
        // A gap between -0.05 and 0.05 is not judged either way.
        const auto check = [&](uint64_t keyA, uint64_t keyB, float gap) {
            if (gap < -undecided) {
                EXPECT_TRUE(reported.count({keyA, keyB})) << keyA << " touches " << keyB;
            } else if (gap > undecided) {
                EXPECT_FALSE(reported.count({keyA, keyB})) << keyA << " is apart from " << keyB;
            }
        };
        for (int s = 0; s < sphereCount; ++s) {
            const uint64_t key = static_cast<uint64_t>(1000 + s);
            for (int b = 0; b < boxCount; ++b) {
                check(static_cast<uint64_t>(b), key,
                      sphereBoxDistance(centres[static_cast<size_t>(s)], radius, boxes[static_cast<size_t>(b)]));
            }
            // Starting at s + 1 visits each pair of spheres once and keeps the smaller key first.
            // Spheres have different bodies and are triggers, so they report against one another
            // too.
            for (int t = s + 1; t < sphereCount; ++t) {
                const float gap =
                    distance(centres[static_cast<size_t>(s)], centres[static_cast<size_t>(t)]) - 2 * radius;
                check(key, static_cast<uint64_t>(1000 + t), gap);
            }
        }
    }
}

}  // namespace
}  // namespace host
