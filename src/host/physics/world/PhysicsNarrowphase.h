#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "common/Vec3.h"
#include "host/physics/world/RayHit.h"

class btCollisionAlgorithmCreateFunc;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;

namespace host {

// Bullet's exact tests on single pairs: whether two shapes touch, a ray against one collider, a shape swept against
// one. Owns the collision configuration and the dispatcher of the dynamics world, which lets two objects collide
// physically only where `allowsResponse` says so, checked afresh every step.
class PhysicsNarrowphase {
public:
    // A ray starting inside a shape that leaves it within this distance counts as starting on its surface, going away.
    static constexpr float leavingTolerance = 1e-3f;

    using PairRule = std::function<bool(const btCollisionObject&, const btCollisionObject&)>;

    explicit PhysicsNarrowphase(PairRule allowsResponse);
    ~PhysicsNarrowphase();
    PhysicsNarrowphase(const PhysicsNarrowphase&) = delete;
    PhysicsNarrowphase& operator=(const PhysicsNarrowphase&) = delete;

    btCollisionConfiguration& configuration() { return *configuration_; }
    btCollisionDispatcher& dynamicsDispatcher() { return *dynamicsDispatcher_; }

    // Whether the shapes of `a` and `b` overlap or are at most `reach` apart. Pairs of spheres and boxes go through
    // Bullet's dedicated collision algorithms; pairs with a capsule through GJK on the shapes without their margins.
    // A sphere far from the other shape, or holding its centre well inside, is settled from the centres alone; two
    // boxes by the separating axes of Bullet's box-box test, unless that is close to either answer.
    bool within(const btCollisionObject& a, const btCollisionObject& b, float reach);
    // Where the segment from -> to first meets `target`, exactly; the hit's userData is left 0. A segment starting
    // on the surface and entering finds it at distance 0. One starting inside meets it at once: distance 0, at
    // `from`, with the normal facing back along the segment; unless it leaves within `leavingTolerance`, which
    // counts as starting on the surface and leaving, so it misses.
    static std::optional<RayHit> castRay(const btCollisionObject& target, Vec3 from, Vec3 to);
    // Where the shape of `caster`, at its rotation, swept from `from` by `motion`, first meets `target`.
    static std::optional<RayHit> castShape(const btCollisionObject& caster, Vec3 from, Vec3 motion,
                                           const btCollisionObject& target);
    // The outward normal of the face of the box `target` that the capsule `caster`, swept from `from` by `motion`,
    // plainly meets first: where castShape would hit it, well inside that face, well after the start and well
    // before the end of the motion. Nothing where the shapes are not a capsule and a box, or the sweep comes near
    // any of those bounds; castShape decides there.
    static std::optional<Vec3> faceMet(const btCollisionObject& caster, Vec3 from, Vec3 motion,
                                       const btCollisionObject& target);

private:
    bool algorithmFinds(const btCollisionObject& a, const btCollisionObject& b, float reach);
    static bool boxesFind(const btCollisionObject& a, const btCollisionObject& b, float reach);
    static bool gjkFinds(const btCollisionObject& a, const btCollisionObject& b, float reach);

    std::unique_ptr<btCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dynamicsDispatcher_;
    // Closed-form sphere-box test that touch tests use in place of the general convex one.
    std::unique_ptr<btCollisionAlgorithmCreateFunc> sphereBox_;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> boxSphere_;
    std::unique_ptr<btCollisionDispatcher> touchDispatcher_;  // dispatcher of the touch tests
};

}  // namespace host
