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
    const Placement top{Mat4::identity(), Quat::identity(), Mat4::identity()};  // nothing posed yet
    for (const auto& root : scene.roots()) visit(*root, top, time, out);
    poses_.endFrame();
    bursts_.collect(time.time, out);
}

namespace {

// The object's local matrix, translation x rotation x scale, made at once.
Mat4 localMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 m = Mat4::rotation(rotation);
    const float factors[3] = {scale.x, scale.y, scale.z};
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) m.at(row, column) *= factors[column];
    m.at(0, 3) = position.x;
    m.at(1, 3) = position.y;
    m.at(2, 3) = position.z;
    return m;
}

// The components the view takes from one object, found in one pass over them.
struct ViewParts {
    host::Animator* animator = nullptr;
    const host::LimbJoint* joint = nullptr;
    bool hasRenderers = false;
    bool hasEffects = false;
};

ViewParts viewPartsOf(const host::GameObject& object) {
    ViewParts parts;
    for (const auto& component : object.components()) {
        host::Component* c = component.get();
        if (auto* animator = host::componentCast<host::Animator>(c)) parts.animator = animator;
        else if (auto* joint = host::componentCast<host::LimbJoint>(c)) parts.joint = joint;
        else if (host::componentCast<host::MeshRenderer>(c)) parts.hasRenderers = true;
        else if (host::componentCast<host::ParticleEffect>(c)) parts.hasEffects = true;
    }
    return parts;
}

}  // namespace

void SceneCollector::visit(host::GameObject& object, const Placement& parent, const host::FrameTime& time,
                           SceneDrawList& out) {
    if (!object.activeSelf()) return;
    const ViewParts parts = viewPartsOf(object);
    const host::Transform& t = object.transform();
    Quat rotation = t.localRotation();
    if (parts.joint && parent.animation)
        rotation = rotation * MemberPoses::limbTurn(*parent.animation, parts.joint->limb, time.time);
    Placement here{parent.world * localMatrix(t.localPosition(), rotation, t.localScale()), parent.rotation * rotation,
                   parent.pose, parent.animation, parent.castsShadows, parent.posed};
    if (parts.animator && parts.animator->enabled()) {
        const float heightScale = columnLength(here.world, 1);
        const MemberPoses::Posed posed = poses_.poseFor(*parts.animator, origin(here.world), here.rotation,
                                                        heightScale, time.time, time.deltaTime);
        here.pose = here.posed ? here.pose * posed.pose : posed.pose;
        here.posed = true;
        here.animation = posed.state;
        if (here.castsShadows) addShadow(origin(here.world), figureShadowRadius * heightScale, out);
        here.castsShadows = false;
    }
    if (parts.hasRenderers || parts.hasEffects) {
        const Mat4 posed = here.posed ? here.pose * here.world : here.world;
        for (const host::MeshRenderer* renderer : object.getComponents<host::MeshRenderer>()) {
            if (!renderer->enabled()) continue;
            out.add(renderer->shape, posed, renderer->color);
            if (here.castsShadows && renderer->shape != host::PrimitiveShape::Plane) addShadow(posed, out);
        }
        if (parts.hasEffects)
            for (const host::ParticleEffect* effect : object.getComponents<host::ParticleEffect>())
                if (effect->enabled()) bursts_.notice(*effect, origin(posed), time.time);
    }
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
