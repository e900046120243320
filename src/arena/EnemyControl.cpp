/*
 * Wanders by picking a random point, sending the agent there and dropping the point on arrival.
 * walkPointSet carries the state: a failed search leaves it false, so the next frame searches
 * again.
 */
#include "arena/EnemyControl.h"

#include "host/base/Random.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/physics/PhysicsModule.h"

void EnemyControl::OnCreated() { agent = gameObject().getComponent<host::NavAgent>(); }

void EnemyControl::OnUpdate() {
    if (!walkPointSet) SearchWalkPoint();
    if (walkPointSet && agent) agent->setDestination(walkPoint);
    if (distance(transform().position(), walkPoint) < walkPointReached) walkPointSet = false;
}

bool EnemyControl::IsInBandsX(float x) { return (x >= westMinX && x <= westMaxX) || (x >= eastMinX && x <= eastMaxX); }

bool EnemyControl::IsInBandsZ(float z) { return z >= minZ && z <= maxZ; }

void EnemyControl::SearchWalkPoint() {
    const Vec3 at = transform().position();
    float dz = 0.0f;
    float dx = 0.0f;
    // Each axis is drawn on its own. From x = 40 an offset of 20 gives 60, in the gap between the
    // bands, and is drawn again; an offset of 40 gives 80, in the east band, and is kept.
    if (!DrawOffset(at.z, &EnemyControl::IsInBandsZ, dz) || !DrawOffset(at.x, &EnemyControl::IsInBandsX, dx)) return;
    const Vec3 candidate{at.x + dx, at.y, at.z + dz};
    if (!IsOverGround(candidate)) return;
    // Written only after both band tests and the ground test have passed, so a rejected candidate
    // never becomes a destination.
    walkPoint = candidate;
    walkPointSet = true;
}

bool EnemyControl::DrawOffset(float from, bool (*inBand)(float), float& offset) {
    host::Random& random = engine().random();
    for (int draw = 0; draw < drawsPerFrame; ++draw) {
        offset = random.range(-walkPointRange, walkPointRange);
        if (inBand(from + offset)) return true;
    }
    return false;
}

bool EnemyControl::IsOverGround(Vec3 candidate) const {
    const host::PhysicsModule* physics = host::PhysicsModule::of(*this);
    // Without a physics module no candidate counts as ground, and the rival is given no
    // destination.
    return physics && physics->raycast(candidate, -transform().up(), groundProbe, whatIsGround).has_value();
}
