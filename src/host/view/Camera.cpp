#include "host/view/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/core/GameObject.h"
#include "host/core/Scene.h"
#include "host/view/Screen.h"

namespace host {
namespace {
// Depth used in place of a point exactly at the camera's plane, so that the projection stays finite.
constexpr float smallestDepth = 1e-6f;
}  // namespace

Camera* Camera::main(const Scene& scene) {
    return scene.findObjectOfType<Camera>([](const Camera& c) { return c.gameObject().tag() == "MainCamera"; });
}

float Camera::aspect() const { return Screen::of(engine()).aspect(); }

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Vec3 local = transform().rotation().inverse() * (world - transform().position());
    const float depth = local.z;
    const float divisor = depth >= 0.0f ? std::max(depth, smallestDepth) : std::min(depth, -smallestDepth);
    const float focal = 1.0f / std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
    const Screen& screen = Screen::of(engine());
    const float ndcX = local.x * focal / (screen.aspect() * divisor);
    const float ndcY = local.y * focal / divisor;
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(screen.width()),
            (ndcY + 1.0f) * 0.5f * static_cast<float>(screen.height()), depth};
}

Mat4 Camera::viewMatrix() const {
    // Into the camera's own axes, then flip z: the world looks along +z, OpenGL eye space along -z.
    return Mat4::scale({1.0f, 1.0f, -1.0f}) * Mat4::rotation(transform().rotation().inverse()) *
           Mat4::translation(-transform().position());
}

Mat4 Camera::projectionMatrix() const { return Mat4::perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane); }

}  // namespace host
