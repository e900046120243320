#pragma once
#include <optional>
#include <span>

#include "common/Mat4.h"
#include "common/Quat.h"
#include "common/Vec3.h"
#include "host/core/Component.h"

namespace host {

class Screen;

// A perspective camera looking along its object's forward axis (+z), with +y up. The main camera is the
// first active object tagged "MainCamera", in scene order, that carries an enabled Camera; the tag is read at each
// look-up, among the cameras the scene index lists, so the look-up costs the number of cameras, not of objects.
// The aspect follows its engine's Screen. What a projection derives from its inputs (the inverse rotation, the focal
// length, the aspect) is kept until the camera's world pose, field of view or the screen size change.
class Camera : public ComponentOf<Camera> {
public:
    float fieldOfView = 60.0f;  // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // The scene's main camera, or null.
    static Camera* main(const Scene& scene);

    float aspect() const;
    // Screen pixels with the origin at the bottom-left corner; z is the depth in front of the camera in world
    // units (negative behind it, where x and y come out mirrored through the screen centre).
    Vec3 worldToScreenPoint(Vec3 world) const;
    // worldToScreenPoint of each of `world` into `screen` (as long), with the projection looked up once.
    void worldToScreenPoints(std::span<const Vec3> world, std::span<Vec3> screen) const;

    // For the renderer: world to OpenGL eye space (looking down -z), and eye space to clip space.
    // projectionMatrix() * viewMatrix() maps a world point to the same screen position as worldToScreenPoint.
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;

private:
    // Everything a screen point depends on besides the world point, compared bit for bit.
    struct ProjectionInputs {
        Vec3 position;
        Quat rotation;
        float fieldOfView;
        int screenWidth;
        int screenHeight;
    };
    struct Projection {
        ProjectionInputs inputs;
        Quat toCamera;  // the inverse of the camera's world rotation
        float focal;
        float aspect;
        float screenWidth;
        float screenHeight;

        static Projection of(const ProjectionInputs& inputs);
        Vec3 toScreen(Vec3 world) const;
    };

    // The projection for the current inputs, derived afresh when any of them changed since the last call.
    const Projection& projection() const;

    // The kept projection and the engine's screen; a copy (a camera cloned, perhaps into another engine) starts
    // empty and looks them up afresh.
    struct ProjectionCache {
        std::optional<Projection> projection;
        const Screen* screen = nullptr;

        ProjectionCache() = default;
        ProjectionCache(const ProjectionCache&) {}
        ProjectionCache& operator=(const ProjectionCache&) {
            projection.reset();
            screen = nullptr;
            return *this;
        }
    };
    mutable ProjectionCache cache_;
};

}  // namespace host
