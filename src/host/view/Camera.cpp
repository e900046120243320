/*
 * Projects world points to screen pixels and builds the renderer's matrices. Both point methods go
 * through projection(), which keeps the inverse rotation and focal length and rebuilds them when
 * an input differs. The matrices bypass that cache and are computed on each call.
 */
#include "host/view/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>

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

Camera::Projection Camera::Projection::of(const ProjectionInputs& inputs) {
    const float width = static_cast<float>(inputs.screenWidth);
    const float height = static_cast<float>(inputs.screenHeight);
    // Dividing by 360 rather than 180 turns the full angle in degrees into half of it in radians:
    // 60 degrees gives 1 / tan(30 degrees), about 1.732.
    return {inputs,
            inputs.rotation.inverse(),
            1.0f / std::tan(inputs.fieldOfView * std::numbers::pi_v<float> / 360.0f),
            width / height,
            width,
            height};
}

const Camera::Projection& Camera::projection() const {
    // Only the pointer is kept; the size is read through it on each call, so a resize is noticed.
    if (!cache_.screen) cache_.screen = &Screen::of(engine());
    const ProjectionInputs now{transform().position(), transform().rotation(), fieldOfView, cache_.screen->width(),
                               cache_.screen->height()};
    static_assert(sizeof(ProjectionInputs) == 10 * sizeof(float), "inputs compared bytewise have no padding");
    std::optional<Projection>& kept = cache_.projection;
    // A bytewise comparison may treat 0.0 and -0.0 as different, which costs only a rebuild.
    // Padding in the struct could hold arbitrary bytes and make equal inputs differ.
    if (!kept || std::memcmp(&now, &kept->inputs, sizeof now) != 0) kept = Projection::of(now);
    return *kept;
}

Vec3 Camera::Projection::toScreen(Vec3 world) const {
    const Vec3 local = toCamera * (world - inputs.position);
    const float depth = local.z;
    // The sign of the depth is kept, so points behind the camera come out mirrored, and a depth of
    // 0 becomes 1e-6 instead of dividing by zero. The returned z is the unchanged depth.
    const float divisor = depth >= 0.0f ? std::max(depth, smallestDepth) : std::min(depth, -smallestDepth);
    const float ndcX = local.x * focal / (aspect * divisor);
    const float ndcY = local.y * focal / divisor;
    // Maps -1..1 to 0..size: on a screen 1080 wide, ndcX 0 lands at 540 and 1 at 1080.
    return {(ndcX + 1.0f) * 0.5f * screenWidth, (ndcY + 1.0f) * 0.5f * screenHeight, depth};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const { return projection().toScreen(world); }

void Camera::worldToScreenPoints(std::span<const Vec3> world, std::span<Vec3> screen) const {
    // std::transform checks only the input's end, so a shorter output span would be written past
    // its end.
    if (world.size() != screen.size()) throw std::invalid_argument("worldToScreenPoints: spans of unequal length");
    const Projection& p = projection();
    std::transform(world.begin(), world.end(), screen.begin(), [&p](Vec3 point) { return p.toScreen(point); });
}

Mat4 Camera::viewMatrix() const {
    // Into the camera's own axes, then flip z: the world looks along +z, OpenGL eye space along -z.
    return Mat4::scale({1.0f, 1.0f, -1.0f}) * Mat4::rotation(transform().rotation().inverse()) *
           Mat4::translation(-transform().position());
}

Mat4 Camera::projectionMatrix() const { return Mat4::perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane); }

}  // namespace host
