#include "hud/ArrowRing.h"

#include <algorithm>

#include "host/Camera.h"
#include "host/Canvas.h"
#include "host/Scene.h"

namespace {

// Members of the player's crowd are named "Animator", "Animator_1" ... "Animator_36".
bool isMember(const host::GameObject& child) { return child.name().starts_with("Animator"); }

float farthestCorner(host::Rect rect, Vec2 centre) {
    const float dx = std::max(std::abs(rect.x - centre.x), std::abs(rect.x + rect.width - centre.x));
    const float dy = std::max(std::abs(rect.y - centre.y), std::abs(rect.y + rect.height - centre.y));
    return Vec2{dx, dy}.length();
}

}  // namespace

void ArrowRing::OnFirstFrame() { crowd = scene().findWithTag("Player"); }

void ArrowRing::OnLateUpdate() {
    auto* ring = gameObject().getComponent<host::RectTransform>();
    const host::Camera* camera = host::Camera::main(scene());
    if (!ring || !camera || !crowd) return;
    const Vec3 onScreen = camera->worldToScreenPoint(crowd->transform().position());
    if (onScreen.z <= 0.0f) return;
    const Vec2 centre{onScreen.x, onScreen.y};
    ring->setScreenPosition(centre);
    PlaceArrows(std::clamp(CrowdReach(centre) + gap, minRadius, maxRadius));
}

float ArrowRing::CrowdReach(Vec2 centre) const {
    const host::Camera* camera = host::Camera::main(scene());
    float reach = 0.0f;
    for (std::size_t i = 0; i < crowd->childCount(); ++i) {
        const host::GameObject& child = crowd->child(i);
        if (!child.activeSelf()) continue;
        if (isMember(child)) {
            const Vec3 member = camera->worldToScreenPoint(child.transform().position());
            reach = std::max(reach, (Vec2{member.x, member.y} - centre).length());
        } else if (child.getComponent<host::Canvas>()) {
            for (std::size_t j = 0; j < child.childCount(); ++j)
                if (const auto* rect = child.child(j).getComponent<host::RectTransform>())
                    reach = std::max(reach, farthestCorner(rect->screenRect(), centre));
        }
    }
    return reach;
}

// An arrow's pivot lies `radius` pixels before its rectangle's left (inner) edge, on its middle line.
void ArrowRing::PlaceArrows(float radius) {
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        auto* arrow = gameObject().child(i).getComponent<host::RectTransform>();
        if (!arrow || arrow->sizeDelta.x <= 0.0f) continue;
        arrow->pivot = {-radius / arrow->sizeDelta.x, 0.5f};
    }
}
