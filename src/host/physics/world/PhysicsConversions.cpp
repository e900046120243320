/*
 * Copies vectors, quaternions and poses to Bullet's types and back component by component, keeping
 * the x, y, z, w order and changing no scale or axis.
 */
#include "host/physics/world/PhysicsConversions.h"

#include <LinearMath/btTransform.h>

namespace host {

btVector3 toBullet(Vec3 v) { return {v.x, v.y, v.z}; }

btQuaternion toBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }

btTransform toBullet(Vec3 origin, Quat rotation) { return btTransform(toBullet(rotation), toBullet(origin)); }

Vec3 fromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

Quat fromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

}  // namespace host
