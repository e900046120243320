#pragma once
#include "common/Mat4.h"
#include "common/Vec3.h"
#include "host/core/Component.h"

namespace host {

// A perspective camera looking along its object's forward axis (+z), with +y up. The main camera is the
// first active object tagged "MainCamera", in scene order, that carries an enabled Camera; the tag is read at each
// look-up, among the cameras the scene index lists, so the look-up costs the number of cameras, not of objects.
// The aspect follows its engine's Screen.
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

    // For the renderer: world to OpenGL eye space (looking down -z), and eye space to clip space.
    // projectionMatrix() * viewMatrix() maps a world point to the same screen position as worldToScreenPoint.
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;
};

}  // namespace host
