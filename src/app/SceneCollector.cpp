#include "app/SceneCollector.h"

#include <algorithm>

#include "host/view/Animator.h"
#include "host/core/FrameTime.h"
#include "host/view/MeshRenderer.h"
#include "host/view/ParticleEffect.h"
#include "host/core/Scene.h"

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
    Placement here{parent.world * Mat4::translation(t.localPosition()) * Mat4::rotation(t.localRotation()) *
                       Mat4::scale(t.localScale()),
                   parent.rotation * t.localRotation(), parent.pose};
    if (auto* animator = object.getComponent<host::Animator>(); animator && animator->enabled())
        here.pose = here.pose * poses_.poseFor(*animator, origin(here.world), here.rotation,
                                               columnLength(here.world, 1), time.time, time.deltaTime);
    const Mat4 posed = here.pose * here.world;
    for (const host::MeshRenderer* renderer : object.getComponents<host::MeshRenderer>()) {
        if (!renderer->enabled()) continue;
        out.add(renderer->shape, posed, renderer->color);
        if (renderer->shape != host::PrimitiveShape::Plane) addShadow(posed, out);
    }
    for (const host::ParticleEffect* effect : object.getComponents<host::ParticleEffect>())
        if (effect->enabled()) bursts_.notice(*effect, origin(posed), time.time);
    for (std::size_t i = 0; i < object.childCount(); ++i) visit(object.child(i), here, time, out);
}

void SceneCollector::addShadow(const Mat4& model, SceneDrawList& out) {
    const float across = std::max(columnLength(model, 0), columnLength(model, 2));
    const Vec3 at = origin(model);
    if (across > widestShadowCaster || at.y > shadowFadeHeight) return;
    out.shadows.push_back({at.x, at.z, across * 0.6f, 1.0f - std::max(at.y, 0.0f) / shadowFadeHeight});
}
