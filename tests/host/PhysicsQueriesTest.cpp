/*
 * Checks what PhysicsWorld answers to ray and sphere queries as colliders differ in shape, size,
 * layer, trigger flag and state. Boxes laid out along the x axis let the expected hits be worked
 * out from where their spans end. The fixture builds one such row afresh for each of its tests,
 * while tests that need other shapes or numbers of colliders make a world of their own. Sizes are
 * measured by casting rays, so the size tests rest on the ray queries being right.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "host/physics/world/PhysicsWorld.h"

namespace host {
namespace {

// Leaves the half sizes to the defaults of ColliderDesc: the spans worked out in these tests hold
// only while those are 0.5 on each axis. The result is static, so a test that wants a moving
// collider clears isStatic before adding it.
ColliderDesc box(uint64_t key, Vec3 position, int layer, bool isTrigger) {
    return {.isTrigger = isTrigger, .layer = layer, .isStatic = true, .userData = key, .position = position};
}

// Along +x from the origin: a trigger box (key 2, layer 0) spanning x 1.5..2.5, a solid one (key 1, layer 0)
// spanning 3.5..4.5 and a solid moving one (key 3, layer 1) spanning 5.5..6.5.
class PhysicsQueriesTest : public ::testing::Test {
protected:
    PhysicsQueriesTest() {
        world.addCollider(box(2, {2.0f, 0.0f, 0.0f}, 0, true));
        world.addCollider(box(1, {4.0f, 0.0f, 0.0f}, 0, false));
        ColliderDesc moving = box(3, {6.0f, 0.0f, 0.0f}, 1, false);
        moving.isStatic = false;
        farBox = world.addCollider(moving);
    }

    PhysicsWorld world;
    // Id of the moving box with key 3, kept because the tests below move it between layers,
    // disable it and remove it.
    ColliderId farBox;
};

TEST_F(PhysicsQueriesTest, RaycastFindsTheNearestColliderItMayHit) {
    struct Case {
        const char* name;
        Vec3 direction;
        float maxDistance;
        uint32_t layerMask;
        bool hitTriggers;
        std::optional<uint64_t> expectedKey;
        float expectedDistance;
    };
    // With all layers, a ray that may hit triggers stops at the face x = 1.5 and one that may not
    // goes on to 3.5. Distances are in world units whatever the length of the direction: {4, 0, 0}
    // still gives 3.5, not 3.5 / 4. The "too short" ray ends at 3.0, before the solid box, and
    // passes the trigger.
    const Case cases[] = {
        {"triggers hit", {1, 0, 0}, 100.0f, PhysicsLayers::allLayers, true, 2, 1.5f},
        {"triggers passed through", {1, 0, 0}, 100.0f, PhysicsLayers::allLayers, false, 1, 3.5f},
        {"direction need not be unit", {4, 0, 0}, 100.0f, PhysicsLayers::allLayers, false, 1, 3.5f},
        {"layer 1 only", {1, 0, 0}, 100.0f, PhysicsLayers::mask(1), true, 3, 5.5f},
        {"too short", {1, 0, 0}, 3.0f, PhysicsLayers::allLayers, false, std::nullopt, 0.0f},
        {"no layer", {1, 0, 0}, 100.0f, 0u, true, std::nullopt, 0.0f},
        {"other way", {-1, 0, 0}, 100.0f, PhysicsLayers::allLayers, true, std::nullopt, 0.0f},
    };
    for (const Case& c : cases) {
        const std::optional<RayHit> hit =
            world.raycast(Vec3::zero(), c.direction, c.maxDistance, c.layerMask, c.hitTriggers);
        // Has to be the fatal kind of check: an unexpected hit would otherwise go on to
        // dereference an empty expectedKey.
        ASSERT_EQ(hit.has_value(), c.expectedKey.has_value()) << c.name;
        if (!hit) continue;
        EXPECT_EQ(hit->userData, *c.expectedKey) << c.name;
        EXPECT_NEAR(hit->distance, c.expectedDistance, 1e-3f) << c.name;
        // The ray leaves the origin along +x, so the x of the hit point equals the distance
        // travelled. The normal points back at the ray, out of the near face.
        EXPECT_NEAR(hit->point.x, c.expectedDistance, 1e-3f) << c.name;
        EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f) << c.name;
    }
}

// The boxes were added in the order 2, 1, 3, yet the keys are expected ascending, so the result
// follows neither the order of insertion nor the distance from the centre.
TEST_F(PhysicsQueriesTest, OverlapSphereListsTheKeysItMayTouchInOrder) {
    struct Case {
        const char* name;
        Vec3 centre;
        float radius;
        uint32_t layerMask;
        bool hitTriggers;
        std::vector<uint64_t> expected;
    };
    // Radius 1.6 around x = 4 covers 2.4 to 5.6 and so reaches 0.1 into both neighbours, which end
    // at 2.5 and begin at 5.5. Radius 0.95 stops at 3.05 and 4.95. In the gap, 2.6 to 3.4 fits
    // between the faces at 2.5 and 3.5. The last sphere lies wholly inside the box and touches no
    // face, but still counts as overlapping.
    const Case cases[] = {
        {"all three", {4.0f, 0.0f, 0.0f}, 1.6f, PhysicsLayers::allLayers, true, {1, 2, 3}},
        {"triggers left out", {4.0f, 0.0f, 0.0f}, 1.6f, PhysicsLayers::allLayers, false, {1, 3}},
        {"layer 0 only", {4.0f, 0.0f, 0.0f}, 1.6f, PhysicsLayers::mask(0), true, {1, 2}},
        {"just short of both neighbours", {4.0f, 0.0f, 0.0f}, 0.95f, PhysicsLayers::allLayers, true, {1}},
        {"in the gap", {3.0f, 0.0f, 0.0f}, 0.4f, PhysicsLayers::allLayers, true, {}},
        {"inside a box", {4.0f, 0.1f, 0.0f}, 0.1f, PhysicsLayers::allLayers, true, {1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(world.overlapSphere(c.centre, c.radius, c.layerMask, c.hitTriggers), c.expected) << c.name;
        // The yes-or-no query must agree with the list for the same arguments.
        EXPECT_EQ(world.overlapsSphere(c.centre, c.radius, c.layerMask, c.hitTriggers), !c.expected.empty()) << c.name;
    }
}

// Queries leave out the statics or the moving colliders while none stands on a layer asked for; a collider that
// is moved to such a layer, disabled or enabled again must still be found or left out as it should.
TEST_F(PhysicsQueriesTest, QueriesFollowLayerChanges) {
    const Vec3 atFarBox{6.0f, 0.0f, 0.0f};
    const uint32_t layer5 = PhysicsLayers::mask(5);
    EXPECT_FALSE(world.overlapsSphere(atFarBox, 1.0f, layer5, true));

    world.setLayer(farBox, 5);
    EXPECT_EQ(world.overlapSphere(atFarBox, 1.0f, layer5, true), std::vector<uint64_t>{3});
    EXPECT_FALSE(world.overlapsSphere(atFarBox, 1.0f, PhysicsLayers::mask(1), true)) << "the old layer is empty";
    // Both static boxes stand in front of the moving one, but neither is on layer 5, so the ray
    // has to pass them.
    const std::optional<RayHit> hit = world.raycast(Vec3::zero(), {1, 0, 0}, 100.0f, layer5, true);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->userData, 3u);

    world.setEnabled(farBox, false);
    // The layer changes while the collider is disabled: the change must not bring it back now, yet
    // must hold once it is enabled again.
    world.setLayer(farBox, 6);
    // Spans x 5 to 7, where only the moving box stands, so a hit on any layer would mean the
    // disabled collider was still found.
    EXPECT_FALSE(world.overlapsSphere(atFarBox, 1.0f, PhysicsLayers::allLayers, true));
    world.setEnabled(farBox, true);
    EXPECT_TRUE(world.overlapsSphere(atFarBox, 1.0f, PhysicsLayers::mask(6), true));
    EXPECT_FALSE(world.overlapsSphere(atFarBox, 1.0f, layer5, true));

    // The same for a static collider. Layer 5 is empty again at this point, since the moving box
    // went on to layer 6.
    const ColliderId nearStatic = world.addCollider(box(4, {8.0f, 0.0f, 0.0f}, 0, false));
    world.setLayer(nearStatic, 5);
    EXPECT_EQ(world.overlapSphere({8.0f, 0.0f, 0.0f}, 0.6f, layer5, true), std::vector<uint64_t>{4});
    // Takes away the last collider on layer 5, after which a query for that layer must find
    // nothing.
    world.removeCollider(nearStatic);
    EXPECT_FALSE(world.overlapsSphere({8.0f, 0.0f, 0.0f}, 0.6f, layer5, true));
}

TEST_F(PhysicsQueriesTest, DisabledAndRemovedCollidersAreNeverFound) {
    world.setEnabled(farBox, false);
    // Layer 1 holds the moving box alone, so the mask keeps the static boxes nearer the origin
    // from answering for it.
    EXPECT_FALSE(world.raycast(Vec3::zero(), {1, 0, 0}, 100.0f, PhysicsLayers::mask(1), true));
    EXPECT_EQ(world.overlapSphere({6.0f, 0.0f, 0.0f}, 1.0f, PhysicsLayers::allLayers, true), std::vector<uint64_t>{});

    world.setEnabled(farBox, true);
    EXPECT_EQ(world.overlapSphere({6.0f, 0.0f, 0.0f}, 1.0f, PhysicsLayers::allLayers, true), std::vector<uint64_t>{3});

    world.removeCollider(farBox);
    EXPECT_FALSE(world.contains(farBox));
    EXPECT_FALSE(world.raycast(Vec3::zero(), {1, 0, 0}, 100.0f, PhysicsLayers::mask(1), true));
}

// Few moving colliders on the layers asked for are tested one by one, many are looked up in the tree: both find
// the same.
TEST(PhysicsOverlapTest, FindsMovingCollidersWhetherFewOrMany) {
    // One count for each way of searching; the expected keys are the same for both.
    for (const uint64_t count : {3u, 12u}) {
        PhysicsWorld world;
        for (uint64_t key = 1; key <= count; ++key) {
            ColliderDesc moving = box(key, {2.0f * static_cast<float>(key), 0.0f, 0.0f}, 4, false);
            moving.isStatic = false;
            world.addCollider(moving);
        }
        // Box k spans 2k - 0.5 to 2k + 0.5 and the sphere spans 3.4 to 6.6. That takes in box 2
        // (3.5 to 4.5) and box 3 (5.5 to 6.5), while box 1 ends at 2.5 and box 4 would begin at
        // 7.5.
        EXPECT_EQ(world.overlapSphere({5.0f, 0.0f, 0.0f}, 1.6f, PhysicsLayers::mask(4), true),
                  (std::vector<uint64_t>{2, 3}))
            << count << " movers";
        // Raised to y = 3, the sphere reaches down to 1.4 and the boxes only up to 0.5.
        EXPECT_FALSE(world.overlapsSphere({5.0f, 3.0f, 0.0f}, 1.6f, PhysicsLayers::mask(4), true))
            << count << " movers";
    }
}

// Spheres far apart from a shape or holding its centre are settled without the exact test; those near its surface
// go through it: either way the answer is the exact one.
TEST(PhysicsOverlapTest, SphereMeetsEachShapeExactlyAtItsSurface) {
    struct Case {
        const char* name;
        ColliderDesc shape;
        Vec3 centre;
        float radius;
        bool touches;
    };
    const ColliderDesc unitBox{.halfExtents = {0.5f, 0.5f, 0.5f}};
    const ColliderDesc ball{.shape = ColliderShape::Sphere, .radius = 0.5f};
    // The height runs from tip to tip, caps included: the top is at y = 1.5 and the straight side
    // ends at y = 1.
    const ColliderDesc capsule{.shape = ColliderShape::Capsule, .radius = 0.5f, .height = 3.0f};
    // Touching cases are 0.01 either side of contact: 1.49 - 1.0 is just within the half size 0.5,
    // 1.51 - 1.0 just outside. In the corner case the nearest point is the edge at (0.5, 0.5),
    // about 0.99 away and beyond the radius 0.9, although the cube's enclosing sphere (radius
    // about 0.87) does meet it: the centres are only 1.70 apart.
    const Case cases[] = {
        {"box face just reached", unitBox, {1.49f, 0.0f, 0.0f}, 1.0f, true},
        {"box face just missed", unitBox, {1.51f, 0.0f, 0.0f}, 1.0f, false},
        {"box corner missed inside the outer radius", unitBox, {1.2f, 1.2f, 0.0f}, 0.9f, false},
        {"box centre held", unitBox, {1.0f, 0.0f, 0.0f}, 3.0f, true},
        {"box far away", unitBox, {10.0f, 0.0f, 0.0f}, 3.0f, false},
        {"ball just reached", ball, {1.49f, 0.0f, 0.0f}, 1.0f, true},
        {"ball just missed", ball, {1.51f, 0.0f, 0.0f}, 1.0f, false},
        {"capsule side just reached", capsule, {1.49f, 1.0f, 0.0f}, 1.0f, true},
        {"capsule side just missed", capsule, {1.51f, 1.0f, 0.0f}, 1.0f, false},
        {"capsule cap just missed", capsule, {0.0f, 2.51f, 0.0f}, 1.0f, false},
        {"capsule centre held", capsule, {0.5f, 0.0f, 0.0f}, 2.0f, true},
    };
    for (const Case& c : cases) {
        PhysicsWorld world;
        ColliderDesc desc = c.shape;
        desc.isStatic = true;
        world.addCollider(desc);
        EXPECT_EQ(world.overlapsSphere(c.centre, c.radius, PhysicsLayers::allLayers, true), c.touches) << c.name;
    }
}

// Half size of a collider along +x and +y, measured by rays cast at it from outside.
Vec3 measuredExtents(const PhysicsWorld& world) {
    // Rays start 20 units out and run inwards, so a hit after 19 units means the shape reaches 1
    // unit from the origin. This holds for shapes near the origin that stay within 20 units. A
    // miss gives 0, and z is not measured.
    constexpr float far = 20.0f;
    const auto reach = [&](Vec3 from, Vec3 direction) {
        const std::optional<RayHit> hit = world.raycast(from, direction, 2 * far, PhysicsLayers::allLayers, true);
        return hit ? far - hit->distance : 0.0f;
    };
    return {reach({far, 0, 0}, {-1, 0, 0}), reach({0, far, 0}, {0, -1, 0}), 0.0f};
}

TEST(PhysicsShapeSizeTest, SizesFollowTheScale) {
    struct Case {
        const char* name;
        ColliderDesc desc;
        Vec3 scale;
        Vec3 expected;  // half size along x and y
    };
    // Box sizes scale by magnitude, so y gives 1.0 x |-1| = 1. The sphere has 0.5 x 3 = 1.5 all
    // round. A capsule's radius takes the larger of x and z, 0.5 x 2 = 1, and its half height
    // follows y, 2 x 3 / 2 = 3, but never drops below the radius. With the offset, the far face
    // lies at 0.5 x 2 + 0.5 x 2 = 2 from the origin.
    const Case cases[] = {
        {"box", {.halfExtents = {0.5f, 1.0f, 1.5f}}, {2.0f, -1.0f, 1.0f}, {1.0f, 1.0f, 0.0f}},
        {"sphere takes the largest axis",
         {.shape = ColliderShape::Sphere, .radius = 0.5f},
         {1.0f, 3.0f, 0.5f},
         {1.5f, 1.5f, 0.0f}},
        {"capsule radius from x and z",
         {.shape = ColliderShape::Capsule, .radius = 0.5f, .height = 3.0f},
         {1.0f, 1.0f, 2.0f},
         {1.0f, 1.5f, 0.0f}},
        {"capsule height from y",
         {.shape = ColliderShape::Capsule, .radius = 0.5f, .height = 2.0f},
         {1.0f, 3.0f, 1.0f},
         {0.5f, 3.0f, 0.0f}},
        {"capsule shorter than its caps is a ball",
         {.shape = ColliderShape::Capsule, .radius = 1.0f, .height = 1.0f},
         {1.0f, 1.0f, 1.0f},
         {1.0f, 1.0f, 0.0f}},
        {"centre offset scales too",
         {.halfExtents = {0.5f, 0.5f, 0.5f}, .centre = {0.5f, 0.0f, 0.0f}},
         {2.0f, 1.0f, 1.0f},
         {2.0f, 0.5f, 0.0f}},
    };
    for (const Case& c : cases) {
        PhysicsWorld world;
        const ColliderId id = world.addCollider(c.desc);
        world.setPose(id, Vec3::zero(), Quat::identity(), c.scale);
        const Vec3 extents = measuredExtents(world);
        EXPECT_NEAR(extents.x, c.expected.x, 2e-3f) << c.name;
        EXPECT_NEAR(extents.y, c.expected.y, 2e-3f) << c.name;
    }
}

TEST(PhysicsShapeSizeTest, BoxSizeCanBeSetAndRotationTurnsTheShape) {
    PhysicsWorld world;
    const ColliderId id = world.addCollider({.halfExtents = {0.5f, 0.5f, 0.5f}});
    // The values are half sizes: 2.0 along x is measured as a reach of 2.0.
    world.setBoxSize(id, {2.0f, 1.0f, 0.5f});
    EXPECT_NEAR(measuredExtents(world).x, 2.0f, 2e-3f);

    // The scale applies along the box's own axes before the turn: half sizes (2, 1) become (2, 3),
    // and the quarter turn about z swaps them to (3, 2). Scaling after the turn would give (1, 6)
    // instead.
    world.setPose(id, Vec3::zero(), Quat::fromAxisAngle(Vec3::forward(), 90.0f), {1.0f, 3.0f, 1.0f});
    const Vec3 extents = measuredExtents(world);
    EXPECT_NEAR(extents.x, 3.0f, 2e-3f);
    EXPECT_NEAR(extents.y, 2.0f, 2e-3f);
}

}  // namespace
}  // namespace host
