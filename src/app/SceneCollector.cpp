/*
 * Walks the scene tree from the roots down and fills a draw list with instances and blob shadows.
 * A visit makes the object's placement from its parent's and hands it on to the children, so
 * siblings don't affect each other. Unposed world transforms and animator poses travel separately
 * and are multiplied only where something needs the result. The pose and burst helpers live as
 * long as the collector and are told when the walk is over, so their two closing calls must follow
 * it.
 */
#include "app/SceneCollector.h"

#include <algorithm>
#include <optional>

#include "host/core/FrameTime.h"
#include "host/core/Scene.h"
#include "host/ui/Canvas.h"
#include "host/view/Animator.h"
#include "host/view/LimbJoint.h"
#include "host/view/MeshRenderer.h"
#include "host/view/ParticleEffect.h"

namespace {

// For a matrix made of rotation and scale this is the scale along that axis.
float columnLength(const Mat4& m, int column) {
    return Vec3{m.at(0, column), m.at(1, column), m.at(2, column)}.length();
}

Vec3 origin(const Mat4& m) { return {m.at(0, 3), m.at(1, 3), m.at(2, 3)}; }

bool liesFlat(host::PrimitiveShape shape) {
    return shape == host::PrimitiveShape::Plane || shape == host::PrimitiveShape::CheckerEven ||
           shape == host::PrimitiveShape::CheckerOdd;
}

}  // namespace

void SceneCollector::collect(const host::Scene& scene, const host::FrameTime& time, SceneDrawList& out,
                             const ViewFrustum* frustum) {
    // Held only while the walk runs, for the off-screen tests; reset at the end so that no pointer
    // to the caller's frustum is left behind.
    frustum_ = frustum;
    out.clear();
    const Placement top{Mat4::identity(), Quat::identity(), Mat4::identity()};  // nothing posed yet
    for (const auto& root : scene.roots()) visit(*root, top, time, out);
    poses_.endFrame();
    bursts_.collect(time.time, out);
    frustum_ = nullptr;
}

namespace {

// The object's local matrix, translation x rotation x scale, made at once.
Mat4 localMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 m = Mat4::rotation(rotation);
    const float factors[3] = {scale.x, scale.y, scale.z};
    // Scaling the columns of the rotation equals multiplying by a scale matrix on its right,
    // without the full matrix products.
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) m.at(row, column) *= factors[column];
    m.at(0, 3) = position.x;
    m.at(1, 3) = position.y;
    m.at(2, 3) = position.z;
    return m;
}

// The components that decide where an object's parts go, found in one pass over its components.
struct Posing {
    host::Animator* animator = nullptr;
    const host::LimbJoint* joint = nullptr;
    bool isInterface = false;  // a UI canvas: its tree is drawn by the UI, not by the 3D view
};

Posing posingOf(const host::GameObject& object) {
    Posing posing;
    // If an object has several components of one kind, the last one counts.
    for (const auto& component : object.components()) {
        if (auto* animator = host::componentCast<host::Animator>(component.get()))
            posing.animator = animator;
        else if (auto* joint = host::componentCast<host::LimbJoint>(component.get()))
            posing.joint = joint;
        else if (host::componentCast<host::Canvas>(component.get()))
            posing.isInterface = true;
    }
    return posing;
}

}  // namespace

void SceneCollector::visit(host::GameObject& object, const Placement& parent, const host::FrameTime& time,
                           SceneDrawList& out) {
    // Returning before the children are visited hides the whole tree below an inactive object.
    if (!object.activeSelf()) return;
    const Posing parts = posingOf(object);
    if (parts.isInterface) return;
    const host::Transform& t = object.transform();
    Quat rotation = t.localRotation();
    // The turn is multiplied on the right, so it acts in the joint's own axes, and the children
    // inherit it through the world matrix. The animation is the parent's: an animator on this same
    // object doesn't turn its own joint.
    if (parts.joint && parent.animation)
        rotation = rotation * MemberPoses::limbTurn(*parent.animation, parts.joint->limb, time.time);
    Placement here{parent.world * localMatrix(t.localPosition(), rotation, t.localScale()),
                   parent.rotation * rotation,
                   parent.pose,
                   parent.animation,
                   parent.castsShadows,
                   parent.posed};
    if (parts.animator && parts.animator->enabled()) {
        const float heightScale = columnLength(here.world, 1);
        // Tested before the pose is asked for, so a figure off screen costs no pose, and its
        // children are not visited.
        if (isOffScreen(here.world, heightScale)) return;
        const MemberPoses::Posed posed =
            poses_.poseFor(*parts.animator, origin(here.world), here.rotation, heightScale, time.time, time.deltaTime);
        // An inner pose is applied first and the outer ones after it. `here.posed` still speaks of
        // the animators above at this point.
        here.pose = here.posed ? here.pose * posed.pose : posed.pose;
        here.posed = true;
        here.animation = posed.state;
        // Uses the unposed origin, so a pose that lifts the body leaves the shadow's place and
        // strength alone.
        if (here.castsShadows) addShadow(origin(here.world), figureShadowRadius * heightScale, out);
        here.castsShadows = false;
    }
    std::optional<Mat4> posed;  // worked out for the first renderer or effect
    const auto posedWorld = [&]() -> const Mat4& {
        if (!posed) posed = here.posed ? here.pose * here.world : here.world;
        return *posed;
    };
    for (const auto& component : object.components()) {
        if (const auto* renderer = host::componentCast<host::MeshRenderer>(component.get())) {
            if (!renderer->enabled()) continue;
            out.add(renderer->shape, posedWorld(), renderer->color);
            if (here.castsShadows && !liesFlat(renderer->shape)) addShadow(posedWorld(), out);
        } else if (const auto* effect = host::componentCast<host::ParticleEffect>(component.get())) {
            if (effect->enabled()) bursts_.notice(*effect, origin(posedWorld()), time.time);
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) visit(object.child(i), here, time, out);
}

bool SceneCollector::isOffScreen(const Mat4& figureWorld, float heightScale) const {
    // At scale 2 the ball is centred 1.8 above the origin and has a radius of 5.
    const Vec3 centre = origin(figureWorld) + Vec3::up() * (figureCentreHeight * heightScale);
    return frustum_ && !frustum_->touchesSphere(centre, figureReach * heightScale);
}

void SceneCollector::addShadow(const Mat4& model, SceneDrawList& out) const {
    // The wider of the two ground axes decides. A box of 2 x 1 x 3 is 3 across and gets a shadow
    // of radius 1.8; one 6 across gets none.
    const float across = std::max(columnLength(model, 0), columnLength(model, 2));
    const bool flat = columnLength(model, 1) < flattestShadowCaster;  // tiles and discs lie on the ground
    if (across > widestShadowCaster || across < narrowestShadowCaster || flat) return;
    addShadow(origin(model), across * 0.6f, out);
}

void SceneCollector::addShadow(Vec3 at, float radius, SceneDrawList& out) const {
    if (at.y > shadowFadeHeight) return;
    // Tested where the shadow lies, at height 0, not where the object is.
    if (frustum_ && !frustum_->touchesSphere({at.x, 0.0f, at.z}, radius * 1.5f)) return;
    // Strength falls evenly with height: 1 on the ground, 0.75 at height 1.5. Below the ground it
    // stays 1.
    out.shadows.push_back({at.x, at.z, radius, 1.0f - std::max(at.y, 0.0f) / shadowFadeHeight});
}
