#include "app/SceneCollector.h"

#include <algorithm>

#include "host/Animator.h"
#include "host/FrameTime.h"
#include "host/LimbJoint.h"
#include "host/MeshRenderer.h"
#include "host/ParticleEffect.h"
#include "host/Scene.h"

namespace {

float columnLength(const Mat4& m, int column) {
    return Vec3{m.at(0, column), m.at(1, column), m.at(2, column)}.length();
}

Vec3 origin(const Mat4& m) { return {m.at(0, 3), m.at(1, 3), m.at(2, 3)}; }

}  // namespace

void SceneCollector::collect(const host::Scene& scene, const host::FrameTime& time, SceneDrawList& out) {
    out.clear();
    const Placement top{Mat4::identity(), Quat::identity(), Mat4::identity()};
    for (const auto& root : scene.roots()) visit(*root, top, time, out);
    poses_.endFrame();
    bursts_.collect(time.time, out);
}

void SceneCollector::visit(host::GameObject& object, const Placement& parent, const host::FrameTime& time,
                           SceneDrawList& out) {
    if (!object.activeSelf()) return;
    const host::Transform& t = object.transform();
    Quat rotation = t.localRotation();
    if (const auto* joint = object.getComponent<host::LimbJoint>(); joint && parent.animation)
        rotation = rotation * MemberPoses::limbTurn(*parent.animation, joint->limb, time.time);
    Placement here{parent.world * Mat4::translation(t.localPosition()) * Mat4::rotation(rotation) *
                       Mat4::scale(t.localScale()),
                   parent.rotation * rotation, parent.pose, parent.animation, parent.castsShadows};
    if (auto* animator = object.getComponent<host::Animator>(); animator && animator->enabled()) {
        const float heightScale = columnLength(here.world, 1);
        const MemberPoses::Posed posed =
            poses_.poseFor(*animator, origin(here.world), here.rotation, heightScale, time.time, time.deltaTime);
        here.pose = here.pose * posed.pose;
        here.animation = posed.state;
        if (here.castsShadows) addShadow(origin(here.world), figureShadowRadius * heightScale, out);
        here.castsShadows = false;
    }
    const Mat4 posed = here.pose * here.world;
    for (const host::MeshRenderer* renderer : object.getComponents<host::MeshRenderer>()) {
        if (!renderer->enabled()) continue;
        out.add(renderer->shape, posed, renderer->color);
        if (here.castsShadows && renderer->shape != host::PrimitiveShape::Plane) addShadow(posed, out);
    }
    for (const host::ParticleEffect* effect : object.getComponents<host::ParticleEffect>())
        if (effect->enabled()) bursts_.notice(*effect, origin(posed), time.time);
    for (std::size_t i = 0; i < object.childCount(); ++i) visit(object.child(i), here, time, out);
}

void SceneCollector::addShadow(const Mat4& model, SceneDrawList& out) {
    const float across = std::max(columnLength(model, 0), columnLength(model, 2));
    const bool flat = columnLength(model, 1) < flattestShadowCaster;  // tiles and discs lie on the ground
    if (across > widestShadowCaster || across < narrowestShadowCaster || flat) return;
    addShadow(origin(model), across * 0.6f, out);
}

void SceneCollector::addShadow(Vec3 at, float radius, SceneDrawList& out) {
    if (at.y > shadowFadeHeight) return;
    out.shadows.push_back({at.x, at.z, radius, 1.0f - std::max(at.y, 0.0f) / shadowFadeHeight});
}
