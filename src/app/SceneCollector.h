#pragma once
#include "app/MemberPoses.h"
#include "app/ParticleBursts.h"
#include "app/SceneDrawList.h"
#include "app/ViewFrustum.h"
#include "common/Mat4.h"
#include "common/Quat.h"

namespace host {
class GameObject;
class Scene;
struct FrameTime;
}  // namespace host

// Gathers what the 3D view shows: every active object's enabled MeshRenderer with its world transform (moved by
// the pose of the figure animator above it, and by the turn of the limb joints between), the particle bursts, and
// blob shadows: one under each animated figure, and one under each other rendered object from a quarter of a unit
// to a few units across that is not flat (smaller ones are details, larger ones floors, walls and platforms, flat ones
// tiles and discs). The trees of UI canvases are left to the UI drawing.
class SceneCollector {
public:
    static constexpr float widestShadowCaster = 5.0f;
    static constexpr float narrowestShadowCaster = 0.25f;
    static constexpr float flattestShadowCaster = 0.05f;  // in height
    static constexpr float figureShadowRadius = 0.45f;    // at the figure's scale 1
    static constexpr float shadowFadeHeight = 6.0f;       // objects this high above the ground cast none

    // Reaches of an animated figure from its origin, at its scale 1, for leaving out figures off screen (the crowds
    // keep their unused members far overhead).
    static constexpr float figureCentreHeight = 0.9f;
    static constexpr float figureReach = 2.5f;

    // Replaces `out` with this frame's instances. With a `frustum`, figures wholly outside it are left out with
    // everything below them, and so are the shadows off screen.
    void collect(const host::Scene& scene, const host::FrameTime& time, SceneDrawList& out,
                 const ViewFrustum* frustum = nullptr);

private:
    struct Placement {
        Mat4 world;                                     // without poses
        Quat rotation;                                  // world rotation, without poses
        Mat4 pose;                                      // the poses of the animators above
        const MemberPoses::State* animation = nullptr;  // of the nearest animator above, for limb joints
        bool castsShadows = true;                       // false below a figure, which casts one shadow
        bool posed = false;                             // whether `pose` differs from the identity
    };

    void visit(host::GameObject& object, const Placement& parent, const host::FrameTime& time, SceneDrawList& out);
    bool isOffScreen(const Mat4& figureWorld, float heightScale) const;
    void addShadow(const Mat4& model, SceneDrawList& out) const;
    void addShadow(Vec3 at, float radius, SceneDrawList& out) const;

    const ViewFrustum* frustum_ = nullptr;  // during collect
    MemberPoses poses_;
    ParticleBursts bursts_;
};
