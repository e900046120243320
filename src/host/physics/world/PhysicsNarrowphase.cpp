#include "host/physics/world/PhysicsNarrowphase.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include "host/physics/world/LocalRay.h"
#include "host/physics/world/PhysicsConversions.h"

namespace host {

namespace {

// Room for this many contact manifolds and pair algorithms before Bullet takes more from the heap one at a time: a
// match keeps a few hundred pairs, and Bullet's default of 4096 each makes every new world (one per scene load)
// clear megabytes.
btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = 1024;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return sizes;
}

// Dispatcher that lets the dynamics step collide and respond only to pairs the world's rule allows.
class RuledDispatcher : public btCollisionDispatcher {
public:
    RuledDispatcher(btCollisionConfiguration* configuration, PhysicsNarrowphase::PairRule rule)
        : btCollisionDispatcher(configuration), rule_(std::move(rule)) {}

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return rule_(*a, *b) && btCollisionDispatcher::needsCollision(a, b);
    }
    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override {
        return rule_(*a, *b) && btCollisionDispatcher::needsResponse(a, b);
    }

private:
    PhysicsNarrowphase::PairRule rule_;  // whether two objects may collide physically
};

// Notes whether any contact point between two shapes lies within the reach.
class ReachResult : public btManifoldResult {
public:
    ReachResult(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, float reach)
        : btManifoldResult(a, b), reach_(reach) {
        m_closestPointDistanceThreshold = reach;
    }

    void addContactPoint(const btVector3&, const btVector3&, btScalar distance) override {
        reached_ = reached_ || distance <= reach_;
    }
    bool reached() const { return reached_; }

private:
    float reach_;           // largest distance that still counts
    bool reached_ = false;  // a contact point within reach was found
};

bool isSphere(const btCollisionObject& object) {
    return object.getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
}

bool isBox(const btCollisionObject& object) {
    return object.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE;
}

bool isSphereOrBox(const btCollisionObject& object) { return isSphere(object) || isBox(object); }

// Radius about the shape's centre (its object's origin) that holds all of the shape, margin included.
float outerRadius(const btCollisionShape& shape) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: return static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin().length();
        case SPHERE_SHAPE_PROXYTYPE: return static_cast<const btSphereShape&>(shape).getRadius();
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            return capsule.getRadius() + capsule.getHalfHeight();
        }
        default: assert(false && "physics colliders are boxes, spheres or capsules"); return 0.0f;
    }
}

// The answer for a sphere and another shape, where their centres alone settle it: the other's centre well inside
// the sphere touches, centres further apart than both outer radii and the reach do not. Near either bound, by far
// more than the rounding of Bullet's exact tests, the exact test decides.
std::optional<bool> settledByCentres(const btCollisionObject& sphere, const btCollisionObject& other, float reach) {
    constexpr float slack = 1e-3f;  // relative to the sizes involved, and at least this much
    const float radius = static_cast<const btSphereShape*>(sphere.getCollisionShape())->getRadius();
    const float outer = outerRadius(*other.getCollisionShape());
    const float apart = (other.getWorldTransform().getOrigin() - sphere.getWorldTransform().getOrigin()).length();
    const float margin = slack * std::max(1.0f, radius + outer + reach);
    if (apart + margin < radius) return true;
    if (apart > radius + outer + reach + margin) return false;
    return std::nullopt;
}

std::optional<bool> settledBySphere(const btCollisionObject& a, const btCollisionObject& b, float reach) {
    if (isSphere(a)) return settledByCentres(a, b, reach);
    if (isSphere(b)) return settledByCentres(b, a, reach);
    return std::nullopt;
}

// Bullet's box-box test settled ahead of it. That test (ODE's dBoxBox2) finds no contact where one of 15 axes parts
// the boxes, and contact otherwise; the same sums worked out here decide wherever every axis clears that bound by far
// more than the rounding in which the two workings can differ. Near the bound on some axis, Bullet decides.
std::optional<bool> boxesSettled(const btCollisionObject& a, const btCollisionObject& b) {
    const btMatrix3x3& basisA = a.getWorldTransform().getBasis();
    const btMatrix3x3& basisB = b.getWorldTransform().getBasis();
    const btVector3 halfA = static_cast<const btBoxShape*>(a.getCollisionShape())->getHalfExtentsWithMargin();
    const btVector3 halfB = static_cast<const btBoxShape*>(b.getCollisionShape())->getHalfExtentsWithMargin();
    const btVector3 apart = b.getWorldTransform().getOrigin() - a.getWorldTransform().getOrigin();
    const btVector3 local = apart * basisA;                  // along the axes of a
    const btMatrix3x3 turn = basisA.transposeTimes(basisB);  // axes of a . axes of b
    const btMatrix3x3 spread = turn.absolute();
    // Far more than the rounding of any of the sums below, which are made of terms no larger than these.
    const float rounding = 1e-6f * (1.0f + apart.length() + 2.0f * (halfA.length() + halfB.length()));
    bool clear = true;
    // Whether `overlap` (how far apart the boxes are along an axis, less their reach along it) parts them by the
    // test's `bound`; noting where rounding leaves the answer open.
    const auto parts = [&](float overlap, float bound) {
        if (overlap > bound + rounding) return true;
        if (overlap > bound - rounding) clear = false;
        return false;
    };
    for (int i = 0; i < 3; ++i) {
        const float reach = halfA[i] + halfB.dot(spread[i]);
        if (parts(std::abs(local[i]) - reach, 0.0f)) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float reach = halfA.dot(spread.getColumn(j)) + halfB[j];
        if (parts(std::abs(apart.dot(basisB.getColumn(j))) - reach, 0.0f)) return false;
    }
    // The cross axes, unnormalised: Bullet widens each share of the boxes' reach a little, and allows SIMD_EPSILON.
    constexpr float widened = 1e-5f;
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float along = std::abs(local[i2] * turn[i1][j] - local[i1] * turn[i2][j]);
            const float reach = halfA[i1] * (spread[i2][j] + widened) + halfA[i2] * (spread[i1][j] + widened) +
                                halfB[j1] * (spread[i][j2] + widened) + halfB[j2] * (spread[i][j1] + widened);
            if (parts(along - reach, SIMD_EPSILON)) return false;
        }
    }
    if (clear) return true;
    return std::nullopt;
}

// The stretch of `ray`, given in the shape's frame, inside the shape.
std::optional<LocalRay::Span> spanThrough(const btCollisionShape& shape, const LocalRay& ray) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            return ray.throughBox(fromBullet(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin()));
        case SPHERE_SHAPE_PROXYTYPE: return ray.throughSphere(static_cast<const btSphereShape&>(shape).getRadius());
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            return ray.throughCapsule(capsule.getRadius(), capsule.getHalfHeight());
        }
        default: assert(false && "physics colliders are boxes, spheres or capsules"); return std::nullopt;
    }
}

// The face of a box, in the box's frame, that a motion (given in that frame) heads into most directly: its axis and
// the side it faces.
struct BoxFace {
    int axis = 0;
    float side = 1.0f;

    explicit BoxFace(const btVector3& motion) {
        for (int other = 1; other < 3; ++other) {
            if (std::abs(motion[other]) > std::abs(motion[axis])) axis = other;
        }
        side = motion[axis] > 0.0f ? -1.0f : 1.0f;
    }
    // How far `point` lies out beyond the face's plane.
    float outside(const btVector3& point, const btVector3& halfExtents) const {
        return side * point[axis] - halfExtents[axis];
    }
    // Whether `point`, on the face's plane, lies within the face by at least `inset`.
    bool holds(const btVector3& point, const btVector3& halfExtents, float inset) const {
        for (int other = 0; other < 3; ++other) {
            if (other != axis && std::abs(point[other]) > halfExtents[other] - inset) return false;
        }
        return true;
    }
};

const btConvexShape& convexShapeOf(const btCollisionObject& object) {
    assert(object.getCollisionShape()->isConvex() && "physics colliders are convex");
    return *static_cast<const btConvexShape*>(object.getCollisionShape());
}

}  // namespace

PhysicsNarrowphase::PhysicsNarrowphase(PairRule allowsResponse)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>(poolSizes())),
      dynamicsDispatcher_(std::make_unique<RuledDispatcher>(configuration_.get(), std::move(allowsResponse))),
      sphereBox_(std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>()),
      boxSphere_(std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>()),
      touchDispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())) {
    boxSphere_->m_swapped = true;
    touchDispatcher_->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, sphereBox_.get());
    touchDispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, boxSphere_.get());
}

PhysicsNarrowphase::~PhysicsNarrowphase() = default;

bool PhysicsNarrowphase::within(const btCollisionObject& a, const btCollisionObject& b, float reach) {
    const bool byAlgorithm = isSphereOrBox(a) && isSphereOrBox(b);
    // Bullet's algorithms make no contact for a pair its dispatcher passes over (both asleep).
    if (byAlgorithm && !touchDispatcher_->needsCollision(&a, &b)) return false;
    if (const std::optional<bool> settled = settledBySphere(a, b, reach)) return *settled;
    if (!byAlgorithm) return gjkFinds(a, b, reach);
    if (!isBox(a) || !isBox(b)) return algorithmFinds(a, b, reach);
    if (const std::optional<bool> settled = boxesSettled(a, b)) return *settled;
    return boxesFind(a, b, reach);
}

// What Bullet's box-box algorithm does, without making the algorithm and its contact manifold for each pair.
bool PhysicsNarrowphase::boxesFind(const btCollisionObject& a, const btCollisionObject& b, float reach) {
    const btCollisionObjectWrapper wrapA(nullptr, a.getCollisionShape(), &a, a.getWorldTransform(), -1, -1);
    const btCollisionObjectWrapper wrapB(nullptr, b.getCollisionShape(), &b, b.getWorldTransform(), -1, -1);
    ReachResult result(&wrapA, &wrapB, reach);
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_maximumDistanceSquared = BT_LARGE_FLOAT;
    input.m_transformA = a.getWorldTransform();
    input.m_transformB = b.getWorldTransform();
    btBoxBoxDetector detector(static_cast<const btBoxShape*>(a.getCollisionShape()),
                              static_cast<const btBoxShape*>(b.getCollisionShape()));
    detector.getClosestPoints(input, result, nullptr);
    return result.reached();
}

bool PhysicsNarrowphase::algorithmFinds(const btCollisionObject& a, const btCollisionObject& b, float reach) {
    const btCollisionObjectWrapper wrapA(nullptr, a.getCollisionShape(), &a, a.getWorldTransform(), -1, -1);
    const btCollisionObjectWrapper wrapB(nullptr, b.getCollisionShape(), &b, b.getWorldTransform(), -1, -1);
    btCollisionAlgorithm* algorithm =
        touchDispatcher_->findAlgorithm(&wrapA, &wrapB, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    ReachResult result(&wrapA, &wrapB, reach);
    algorithm->processCollision(&wrapA, &wrapB, btDispatcherInfo(), &result);
    algorithm->~btCollisionAlgorithm();
    touchDispatcher_->freeCollisionAlgorithm(algorithm);
    return result.reached();
}

bool PhysicsNarrowphase::gjkFinds(const btCollisionObject& a, const btCollisionObject& b, float reach) {
    const btConvexShape& shapeA = convexShapeOf(a);
    const btConvexShape& shapeB = convexShapeOf(b);
    const btVector3 guess = b.getWorldTransform().getOrigin() - a.getWorldTransform().getOrigin();
    btGjkEpaSolver2::sResults result;
    // Overlapping cores touch for sure; separated ones are apart by the distance less both margins.
    if (!btGjkEpaSolver2::Distance(&shapeA, a.getWorldTransform(), &shapeB, b.getWorldTransform(), guess, result)) {
        return result.status == btGjkEpaSolver2::sResults::Penetrating;
    }
    return result.distance - shapeA.getMargin() - shapeB.getMargin() <= reach;
}

std::optional<RayHit> PhysicsNarrowphase::castRay(const btCollisionObject& target, Vec3 from, Vec3 to) {
    const float length = distance(from, to);
    const Vec3 direction = (to - from) / length;
    const btTransform& pose = target.getWorldTransform();
    const LocalRay ray(fromBullet(pose.invXform(toBullet(from))),
                       fromBullet(pose.getBasis().transpose() * toBullet(direction)));
    const std::optional<LocalRay::Span> span = spanThrough(*target.getCollisionShape(), ray);
    if (!span || span->exit <= leavingTolerance || span->enter > length) return std::nullopt;
    if (span->enter < 0.0f) return RayHit{0, from, -direction, 0.0f};
    return RayHit{0, fromBullet(pose * toBullet(ray.at(span->enter))),
                  fromBullet(pose.getBasis() * toBullet(span->entryNormal)), span->enter};
}

std::optional<RayHit> PhysicsNarrowphase::castShape(const btCollisionObject& caster, Vec3 from, Vec3 motion,
                                                    const btCollisionObject& target) {
    const btQuaternion rotation = caster.getWorldTransform().getRotation();
    const btTransform start(rotation, toBullet(from));
    const btTransform end(rotation, toBullet(from + motion));
    btCollisionWorld::ClosestConvexResultCallback result(start.getOrigin(), end.getOrigin());
    btCollisionWorld::objectQuerySingle(&convexShapeOf(caster), start, end, const_cast<btCollisionObject*>(&target),
                                        target.getCollisionShape(), target.getWorldTransform(), result, 0.0f);
    if (!result.hasHit()) return std::nullopt;
    return RayHit{0, fromBullet(result.m_hitPointWorld), fromBullet(result.m_hitNormalWorld.normalized()),
                  result.m_closestHitFraction * motion.length()};
}

std::optional<Vec3> PhysicsNarrowphase::faceMet(const btCollisionObject& caster, Vec3 from, Vec3 motion,
                                                const btCollisionObject& target) {
    // Well clear of the rounding in Bullet's sweep, which stops within 0.001 of the surface.
    constexpr float slack = 2e-3f;
    if (caster.getCollisionShape()->getShapeType() != CAPSULE_SHAPE_PROXYTYPE || !isBox(target)) return std::nullopt;
    const auto& capsule = static_cast<const btCapsuleShape&>(*caster.getCollisionShape());
    const auto& box = static_cast<const btBoxShape&>(*target.getCollisionShape());
    const btTransform& pose = target.getWorldTransform();
    const btVector3 reach =
        caster.getWorldTransform().getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
    const btVector3 ends[] = {pose.invXform(toBullet(from) + reach), pose.invXform(toBullet(from) - reach)};
    const btVector3 travel = pose.getBasis().transpose() * toBullet(motion);
    const btVector3 halfExtents = box.getHalfExtentsWithMargin();
    const BoxFace face(travel);
    // Outside the face's plane the box cannot be met; the capsule end nearest the plane meets it first.
    const float closing = -face.side * travel[face.axis];
    const float gap =
        std::min(face.outside(ends[0], halfExtents), face.outside(ends[1], halfExtents)) - capsule.getRadius();
    if (closing <= 0.0f || gap < slack || gap > closing - slack) return std::nullopt;
    // Where each end's sphere would reach the plane lies on the flat part of the face, inside the rounded edges.
    for (const btVector3& end : ends) {
        const float toPlane = (face.outside(end, halfExtents) - capsule.getRadius()) / closing;
        if (!face.holds(end + travel * toPlane, halfExtents, box.getMargin() + slack)) return std::nullopt;
    }
    btVector3 normal(0.0f, 0.0f, 0.0f);
    normal[face.axis] = face.side;
    return fromBullet(pose.getBasis() * normal);
}

}  // namespace host
