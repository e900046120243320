/*
 * Projects the marker to the screen each frame, tests it against the inner rectangle and, if it
 * lies outside, turns and places the picture. The angle comes from world positions on the ground,
 * the place from the projection, so the two are worked out separately. Hiding disables just the
 * image, so this component keeps updating and can show it again. Nothing is shown during the match
 * until SetTargetPosition has supplied a marker.
 */
#include "hud/Window_QuestPointer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "host/base/DevLog.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"
#include "host/view/Screen.h"
#include "match/GameManager.h"

namespace {

// `value` held to low..high; low wins on a screen too small to leave an inner part.
float limited(float value, float low, float high) { return std::max(low, std::min(value, high)); }

}  // namespace

void Window_QuestPointer::OnCreated() {
    if (order >= 0 && static_cast<std::size_t>(order) < gameObject().childCount()) {
        host::GameObject& picture = gameObject().child(static_cast<std::size_t>(order));
        pointerRectTransform = picture.getComponent<host::RectTransform>();
        pointerImage = picture.getComponent<host::Image>();
    } else {
        // A bad index leaves both picture references empty; OnUpdate then stops at its check each
        // frame, and Show has no image to touch.
        engine().devLog().write("pointer " + gameObject().name() + " has no child " + std::to_string(order));
    }
    uiCamera = host::Camera::main(scene());
    player = scene().findWithTag("Player");
}

void Window_QuestPointer::OnUpdate() {
    if (!GameManager::isGameStarted) return;
    if (!targetPosition || !uiCamera || !pointerRectTransform) {
        Show(false);
        return;
    }
    // Shown first; the view test below takes this back within the same call.
    Show(true);
    const host::Screen& screen = host::Screen::of(engine());
    const Vec2 screenSize{static_cast<float>(screen.width()), static_cast<float>(screen.height())};
    const Vec3 marker = targetPosition->transform().position();
    const Vec3 onScreen = MarkerOnScreen(marker);
    if (IsInView(onScreen, screenSize)) {
        Show(false);
        return;
    }
    TurnToward(marker);
    PlaceOnBorder(onScreen, screenSize);
}

void Window_QuestPointer::Show(bool shown) {
    if (pointerImage) pointerImage->setEnabled(shown);
}

// A marker behind the camera is projected again from a lowered point, which lands it beyond the bottom edge.
Vec3 Window_QuestPointer::MarkerOnScreen(Vec3 marker) const {
    const Vec3 projected = uiCamera->worldToScreenPoint(marker);
    // z is the depth in front of the camera, and a depth of exactly 0 is treated as behind.
    if (projected.z > 0.0f) return projected;
    // The drop grows with the depth: at z = -4 it is 10 * (1 + 4) = 50 world units.
    const float drop = behindCameraDrop * (1.0f + std::fabs(projected.z));
    return uiCamera->worldToScreenPoint({marker.x, marker.y - drop, marker.z});
}

// A point exactly on the margin counts as outside: on a screen 1000 pixels wide, x must lie
// strictly between 100 and 900. Depth is not tested here, which is why MarkerOnScreen deals with
// markers behind the camera first.
bool Window_QuestPointer::IsInView(Vec3 p, Vec2 screenSize) {
    return p.x > borderMargin && p.x < screenSize.x - borderMargin && p.y > borderMargin &&
           p.y < screenSize.y - borderMargin;
}

// Angle on the ground from +x toward +z, in [0, 360).
void Window_QuestPointer::TurnToward(Vec3 marker) {
    if (!player) return;
    const Vec3 d = (marker - player->transform().position()).normalized();
    // atan2 gives -180 to 180 degrees, so the lower half is shifted up: a direction of (0, 0, -1)
    // gives -90 and is stored as 270.
    float angle = std::atan2(d.z, d.x) * 180.0f / std::numbers::pi_v<float>;
    if (angle < 0.0f) angle += 360.0f;
    pointerRectTransform->transform().setLocalEulerAngles({0.0f, 0.0f, angle});
}

void Window_QuestPointer::PlaceOnBorder(Vec3 p, Vec2 screenSize) {
    // Each axis is limited by itself, so a marker off to one side keeps its height: on a 1000 by
    // 800 screen, (1500, 300) becomes (900, 300).
    const Vec2 border{limited(p.x, borderMargin, screenSize.x - borderMargin),
                      limited(p.y, borderMargin, screenSize.y - borderMargin)};
    pointerRectTransform->setScreenPosition(border);
    host::Transform& placed = pointerRectTransform->transform();
    // Read after the screen position is set, so that x and y are kept and just the depth returns
    // to the parent's plane.
    const Vec3 local = placed.localPosition();
    placed.setLocalPosition({local.x, local.y, 0.0f});
}
