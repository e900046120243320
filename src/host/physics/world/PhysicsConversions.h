#pragma once
#include "common/Quat.h"
#include "common/Vec3.h"

class btQuaternion;
class btTransform;
class btVector3;

namespace host {

// Conversions between the engine's math types and Bullet's, for the physics sources.
btVector3 toBullet(Vec3 v);
btQuaternion toBullet(Quat q);
btTransform toBullet(Vec3 origin, Quat rotation);
Vec3 fromBullet(const btVector3& v);
Quat fromBullet(const btQuaternion& q);

}  // namespace host
