#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <utility>

#include "host/physics/world/PhysicsWorld.h"

// Rays that start on a collider's surface, a hair's breadth off it, or inside it: ground probes start there.
namespace host {
namespace {

constexpr float rayLength = 2.0f;
constexpr float distanceTolerance = 1e-4f;  // float precision of poses some hundred units from the origin

// Heights above the surface at which the rays start, from on it to well clear of it.
constexpr std::array<float, 11> startHeights{0.0f,  1e-6f, 1e-4f, 1e-3f, 0.005f, 0.0099f,
                                             0.01f, 0.02f, 0.04f, 0.05f, 0.3f};

struct PlacedShape {
    const char* name;
    ColliderDesc desc;
};

ColliderDesc box(Vec3 position, Vec3 degrees, Vec3 halfExtents, bool isStatic = true) {
    return {.halfExtents = halfExtents,
            .isStatic = isStatic,
            .userData = 1,
            .position = position,
            .rotation = Quat::fromEuler(degrees)};
}

// Expects the ray from `surfacePoint` + `normal` x height, cast against the normal, to find the surface there.
void expectSurfaceFoundFromEveryHeight(const PhysicsWorld& world, Vec3 surfacePoint, Vec3 normal) {
    for (float height : startHeights) {
        SCOPED_TRACE(testing::Message() << "from " << height << " above");
        const std::optional<RayHit> hit =
            world.raycast(surfacePoint + normal * height, -normal, rayLength, PhysicsLayers::allLayers, true);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->userData, 1u);
        EXPECT_NEAR(hit->distance, height, distanceTolerance);
        EXPECT_NEAR(distance(hit->point, surfacePoint), 0.0f, distanceTolerance);
        EXPECT_NEAR(dot(hit->normal, normal), 1.0f, 1e-4f);
    }
}

// A point on a face of the box `d` and the face's outward normal, in world space. The face is the one across
// `axis` (0 x, 1 y, 2 z) on the `side` (+1 or -1); `u` and `v` place the point on it in shares of its half sizes.
std::pair<Vec3, Vec3> onFace(const ColliderDesc& d, int axis, float side, float u, float v) {
    constexpr std::array<Vec3, 3> unit{Vec3::right(), Vec3::up(), Vec3::forward()};
    const std::array<float, 3> half{d.halfExtents.x, d.halfExtents.y, d.halfExtents.z};
    const int first = (axis + 1) % 3;
    const int second = (axis + 2) % 3;
    const Vec3 local =
        unit[axis] * (side * half[axis]) + unit[first] * (u * half[first]) + unit[second] * (v * half[second]);
    return {d.position + d.rotation * local, d.rotation * (unit[axis] * side)};
}

TEST(PhysicsRaycastSurfaceTest, ARayStartingOnOrJustOffABoxFaceFindsItAtThatDistance) {
    const PlacedShape boxes[] = {
        {"arena ground slab", box({60.0f, -2.0f, 0.0f}, {}, {200.0f, 2.0f, 100.0f})},
        {"unit cube", box({}, {}, {0.5f, 0.5f, 0.5f})},
        {"turned about y", box({-37.5f, 3.25f, 81.0f}, {0.0f, 37.0f, 0.0f}, {3.0f, 1.0f, 2.0f})},
        {"tilted every way", box({12.0f, -7.0f, -140.0f}, {30.0f, 45.0f, 10.0f}, {1.5f, 0.75f, 4.0f})},
        {"far off", box({-190.0f, 0.0f, 185.0f}, {0.0f, 200.0f, 0.0f}, {10.0f, 0.5f, 10.0f})},
        {"thin plate", box({5.0f, 1.0f, 5.0f}, {0.0f, 90.0f, 0.0f}, {2.0f, 0.01f, 2.0f})},
        {"moving", box({-80.0f, 0.0f, -65.0f}, {0.0f, 15.0f, 0.0f}, {0.6f, 1.0f, 0.6f}, false)},
    };
    // Where on each face the rays start: its centre and points near two corners.
    constexpr std::array<std::array<float, 2>, 3> facePoints{{{0.0f, 0.0f}, {0.9f, -0.7f}, {-0.98f, 0.98f}}};
    for (const PlacedShape& shape : boxes) {
        PhysicsWorld world;
        world.addCollider(shape.desc);
        for (int axis = 0; axis < 3; ++axis)
            for (float side : {1.0f, -1.0f})
                for (const auto& [u, v] : facePoints) {
                    SCOPED_TRACE(testing::Message() << shape.name << ", face " << side * static_cast<float>(axis + 1)
                                                    << ", at " << u << ", " << v);
                    const auto [point, normal] = onFace(shape.desc, axis, side, u, v);
                    expectSurfaceFoundFromEveryHeight(world, point, normal);
                }
    }
}

TEST(PhysicsRaycastSurfaceTest, ARayStartingOnOrJustOffASphereOrCapsuleFindsItAtThatDistance) {
    struct Case {
        const char* name;
        ColliderDesc desc;
        Vec3 surfacePoint;
        Vec3 normal;
    };
    const Vec3 slanted = Vec3{1.0f, 2.0f, -0.5f}.normalized();
    const Case cases[] = {
        {"sphere top",
         {.shape = ColliderShape::Sphere, .radius = 1.5f, .userData = 1, .position = {40, 0, 40}},
         {40.0f, 1.5f, 40.0f},
         Vec3::up()},
        {"sphere slanted",
         {.shape = ColliderShape::Sphere, .radius = 1.5f, .userData = 1, .position = {40, 0, 40}},
         Vec3{40.0f, 0.0f, 40.0f} + slanted * 1.5f,
         slanted},
        {"capsule cap",
         {.shape = ColliderShape::Capsule, .radius = 0.5f, .height = 2.0f, .userData = 1, .position = {-3, 1, 7}},
         {-3.0f, 2.0f, 7.0f},
         Vec3::up()},
        {"capsule side",
         {.shape = ColliderShape::Capsule, .radius = 0.5f, .height = 2.0f, .userData = 1, .position = {-3, 1, 7}},
         {-3.0f, 1.3f, 6.5f},
         {0.0f, 0.0f, -1.0f}},
        {"lying capsule",
         {.shape = ColliderShape::Capsule,
          .radius = 0.5f,
          .height = 3.0f,
          .userData = 1,
          .position = {100, 0, -20},
          .rotation = Quat::fromEuler({0, 0, 90})},
         {100.8f, 0.5f, -20.0f},
         Vec3::up()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        world.addCollider(c.desc);
        expectSurfaceFoundFromEveryHeight(world, c.surfacePoint, c.normal);
    }
}

// A ray starting inside meets the collider at once, unless it is on its way out through the surface it starts on.
TEST(PhysicsRaycastSurfaceTest, ARayStartingInsideHitsAtItsStartUnlessItIsLeaving) {
    struct Case {
        const char* name;
        Vec3 origin;
        Vec3 direction;
        bool hits;
    };
    // The box spans y -4..0 and is turned about y, as a ground box might be.
    const Case cases[] = {
        {"at the centre, down", {10.0f, -2.0f, 10.0f}, {0, -1, 0}, true},
        {"at the centre, sideways", {10.0f, -2.0f, 10.0f}, {1, 0, 1}, true},
        {"just below the top, down", {10.0f, -1e-4f, 10.0f}, {0, -1, 0}, true},
        {"deep below the top, up", {10.0f, -0.5f, 10.0f}, {0, 1, 0}, true},
        {"just below the top, up", {10.0f, -1e-4f, 10.0f}, {0, 1, 0}, false},
        {"on the top, up", {10.0f, 0.0f, 10.0f}, {0, 1, 0}, false},
        {"just above the top, up", {10.0f, 1e-4f, 10.0f}, {0, 1, 0}, false},
    };
    PhysicsWorld world;
    world.addCollider(box({10.0f, -2.0f, 10.0f}, {0.0f, 20.0f, 0.0f}, {5.0f, 2.0f, 5.0f}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<RayHit> hit =
            world.raycast(c.origin, c.direction, rayLength, PhysicsLayers::allLayers, true);
        ASSERT_EQ(hit.has_value(), c.hits);
        if (!hit) continue;
        EXPECT_EQ(hit->distance, 0.0f);
        EXPECT_EQ(hit->point, c.origin);
        EXPECT_NEAR(dot(hit->normal, c.direction.normalized()), -1.0f, 1e-6f);
    }
}

}  // namespace
}  // namespace host
