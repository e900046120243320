#pragma once
#include "app/MemberPoses.h"
#include "app/ParticleBursts.h"
#include "app/SceneDrawList.h"
#include "common/Mat4.h"
#include "common/Quat.h"

namespace host {
class GameObject;
class Scene;
struct FrameTime;
}  // namespace host

// Gathers what the 3D view shows: every active object's enabled MeshRenderer with its world transform (moved by
// the pose of the member animator above it), the particle bursts, and a blob shadow under each rendered object of
// up to a few units across (larger ones are floors, walls and platforms).
class SceneCollector {
public:
    static constexpr float widestShadowCaster = 5.0f;
    static constexpr float shadowFadeHeight = 6.0f;  // objects this high above the ground cast none

    // Replaces `out` with this frame's instances.
    void collect(const host::Scene& scene, const host::FrameTime& time, SceneDrawList& out);

private:
    struct Placement {
        Mat4 world;     // without poses
        Quat rotation;  // world rotation, without poses
        Mat4 pose;      // the poses of the animators above
    };

    void visit(host::GameObject& object, const Placement& parent, const host::FrameTime& time, SceneDrawList& out);
    static void addShadow(const Mat4& model, SceneDrawList& out);

    MemberPoses poses_;
    ParticleBursts bursts_;
};
