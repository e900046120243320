#include "hud/ArrowRing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>

#include "host/core/Scene.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/ScreenRectWalk.h"
#include "host/ui/Text.h"
#include "host/view/Camera.h"
#include "host/view/Screen.h"

namespace {

// Members of the player's crowd are named "Animator", "Animator_1" ... "Animator_36"; those not shown are lifted
// far above the arena. Their local height tells, so that hidden members need no world position.
constexpr float shownMemberHeight = 10.0f;  // units above the crowd's point
bool isMember(const host::GameObject& child) { return child.name().starts_with("Animator"); }
bool isShown(const host::GameObject& member) { return member.transform().localPosition().y < shownMemberHeight; }

void addCorners(host::Rect rect, Vec2 centre, std::vector<Vec2>& points) {
    for (const Vec2 corner :
         {rect.min(), Vec2{rect.x + rect.width, rect.y}, rect.min() + rect.size(), Vec2{rect.x, rect.y + rect.height}})
        points.push_back(corner - centre);
}

// The corners of the rectangles right below a canvas over the crowd; the canvas's own rectangle is found once.
void addInterfaceCorners(const host::GameObject& canvas, Vec2 centre, std::vector<Vec2>& points) {
    const auto* canvasRect = canvas.getComponent<host::RectTransform>();
    const std::optional<host::Rect> canvasArea =
        canvasRect ? std::optional<host::Rect>(canvasRect->screenRect()) : std::nullopt;
    for (std::size_t j = 0; j < canvas.childCount(); ++j)
        if (const auto* rect = canvas.child(j).getComponent<host::RectTransform>())
            addCorners(canvasArea ? rect->screenRectWithin(*canvasArea) : rect->screenRect(), centre, points);
}

host::Rect joined(host::Rect a, host::Rect b) {
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - bottom};
}

bool showsAnything(const host::GameObject& object) {
    const auto* image = object.getComponent<host::Image>();
    if (image && image->isActiveAndEnabled()) return true;
    const auto* text = object.getComponent<host::Text>();
    return text && text->isActiveAndEnabled();
}

// The screen rectangle around what `object` and its active children show (images and texts), given the screen
// rectangle of the nearest rectangle above it; none when nothing shows.
std::optional<host::Rect> shownArea(host::GameObject& object, const host::Rect* parentScreenRect) {
    std::optional<host::Rect> area;
    host::forEachScreenRect(object, parentScreenRect, [&area](const host::GameObject& shown, host::Rect screenRect) {
        if (showsAnything(shown)) area = area ? joined(*area, screenRect) : screenRect;
    });
    return area;
}

// The radii (from, to) at which the box around an arrow of `size` laid along `direction` from `centre` overlaps
// `panel`; from >= to when it never does.
std::pair<float, float> overlappedRadii(host::Rect panel, Vec2 centre, Vec2 direction, Vec2 size) {
    const Vec2 across{-direction.y, direction.x};
    float from = -1e9f;
    float to = 1e9f;
    for (const auto& [start, step, half, low, high] :
         {std::tuple{centre.x, direction.x, std::fabs(across.x) * size.y * 0.5f, panel.x, panel.x + panel.width},
          std::tuple{centre.y, direction.y, std::fabs(across.y) * size.y * 0.5f, panel.y, panel.y + panel.height}}) {
        if (step > 1e-4f) {
            from = std::max(from, (low - start - half) / step - size.x);
            to = std::min(to, (high - start + half) / step);
        } else if (step < -1e-4f) {
            from = std::max(from, (high - start + half) / step - size.x);
            to = std::min(to, (low - start - half) / step);
        } else if (start + half <= low || start - half >= high) {
            return {0.0f, 0.0f};
        }
    }
    return {from, to};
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
    PlaceArrows(centre, CrowdOutline(*camera, centre));
}

const ArrowRing::Outline& ArrowRing::CrowdOutline(const host::Camera& camera, Vec2 centre) {
    const host::GameObject& members = *crowd;
    outline_.corners.clear();
    outline_.rows.clear();
    memberEnds_.clear();
    for (std::size_t i = 0; i < members.childCount(); ++i) {
        const host::GameObject& child = members.child(i);
        if (!child.activeSelf()) continue;
        if (isMember(child)) {
            if (!isShown(child)) continue;
            const Vec3 feet = child.transform().position();
            memberEnds_.push_back(feet);
            memberEnds_.push_back(feet + Vec3{0.0f, memberHeight, 0.0f});
        } else if (child.getComponent<host::Canvas>()) {
            addInterfaceCorners(child, centre, outline_.corners);
        }
    }
    memberEndsSeen_.resize(memberEnds_.size());
    camera.worldToScreenPoints(memberEnds_, memberEndsSeen_);
    for (const Vec3 seen : memberEndsSeen_)
        outline_.rows.push_back(
            {seen.x - memberHalfWidth - centre.x, seen.x + memberHalfWidth - centre.x, seen.y - centre.y});
    return outline_;
}

// Of a row's two ends the one farther along `direction` is the one on its side; the products keep that order
// rounded, so the row's end gives the same reach as the larger of both.
float ArrowRing::Outline::reachAlong(Vec2 direction) const {
    float reach = 0.0f;
    for (const Vec2 corner : corners) reach = std::max(reach, corner.x * direction.x + corner.y * direction.y);
    for (const Row& row : rows) {
        const float end = direction.x < 0.0f ? row.left : row.right;
        reach = std::max(reach, end * direction.x + row.y * direction.y);
    }
    return reach;
}

// The largest radius at which an arrow of `size` pointing along `direction` from `centre` stays on screen.
float ArrowRing::OnScreenRadius(Vec2 screen, Vec2 centre, Vec2 direction, Vec2 size) {
    const Vec2 across{-direction.y, direction.x};
    float radius = 1e9f;
    for (const float side : {-0.5f, 0.5f}) {
        const Vec2 corner =
            centre + direction * (size.x + screenMargin) + across * (side * size.y + side * screenMargin * 2.0f);
        for (const auto& [start, step, end] :
             {std::tuple{corner.x, direction.x, screen.x}, std::tuple{corner.y, direction.y, screen.y}}) {
            if (step > 1e-4f) radius = std::min(radius, (end - start) / step);
            if (step < -1e-4f) radius = std::min(radius, -start / step);
        }
    }
    return std::max(radius, 0.0f);
}

// An arrow's pivot lies `radius` pixels before its rectangle's left (inner) edge, on its middle line; the radius
// is how far the crowd reaches along the arrow's screen direction, plus the gap, and beyond the arrows already laid
// that point almost the same way, but no farther than keeps the arrow on screen (a crowd that the camera has not
// caught up with may reach past the edge).
void ArrowRing::PlaceArrows(Vec2 centre, const Outline& outline) {
    const host::Screen& screen = host::Screen::of(engine());
    const Vec2 screenSize{static_cast<float>(screen.width()), static_cast<float>(screen.height())};
    const Vec3 mirror = transform().localScale();
    const std::vector<host::Rect> panels = PanelAreas();
    std::vector<Laid> laid;
    laid.reserve(gameObject().childCount());
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        host::GameObject& arrow = gameObject().child(i);
        auto* rect = arrow.getComponent<host::RectTransform>();
        if (!arrow.activeSelf() || !rect || rect->sizeDelta.x <= 0.0f) continue;
        const float angle = arrow.transform().localRotation().eulerZ() * std::numbers::pi_v<float> / 180.0f;
        const Vec2 direction{mirror.x * std::cos(angle), mirror.y * std::sin(angle)};
        const float clearOfCrowd = std::clamp(outline.reachAlong(direction) + gap, minRadius, maxRadius);
        const Laid placed{direction, BeyondLaid(laid, direction, clearOfCrowd, rect->sizeDelta), rect->sizeDelta};
        const float onScreen = OnScreenRadius(screenSize, centre, direction, rect->sizeDelta);
        const float radius = ClearOfPanels(panels, centre, direction, rect->sizeDelta,
                                           std::min(placed.radius, onScreen), clearOfCrowd, onScreen);
        rect->pivot = {-radius / rect->sizeDelta.x, 0.5f};
        laid.push_back({direction, radius, rect->sizeDelta});
    }
}

// The radius, from `radius` on, at which an arrow of `size` along `direction` keeps clear of the arrows laid.
float ArrowRing::BeyondLaid(const std::vector<Laid>& laid, Vec2 direction, float radius, Vec2 size) {
    for (bool moved = true; moved;) {
        moved = false;
        for (const Laid& other : laid) {
            const float cosine =
                std::clamp(direction.x * other.direction.x + direction.y * other.direction.y, -1.0f, 1.0f);
            if (cosine <= 0.0f) continue;
            const float apart = std::min(radius, other.radius) * std::sqrt(1.0f - cosine * cosine);
            const bool side = apart < (size.y + other.size.y) * 0.5f + arrowSpacing;
            const bool along =
                radius < other.radius + other.size.x + arrowSpacing && other.radius < radius + size.x + arrowSpacing;
            if (side && along) {
                radius = other.radius + other.size.x + arrowSpacing;
                moved = true;
            }
        }
    }
    return radius;
}

std::vector<host::Rect> ArrowRing::PanelAreas() const {
    std::vector<host::Rect> areas;
    // The panels share a parent: its screen rectangle is worked out once.
    const host::GameObject* parent = nullptr;
    std::optional<host::Rect> parentArea;
    for (const host::Ref<host::GameObject>& panel : keepClearOf) {
        if (!panel || !panel->activeInHierarchy()) continue;
        if (panel->parent() != parent) {
            parent = panel->parent();
            const auto* parentRect = parent ? parent->getComponent<host::RectTransform>() : nullptr;
            parentArea = parentRect ? std::optional<host::Rect>(parentRect->screenRect()) : std::nullopt;
        }
        const std::optional<host::Rect> area = shownArea(*panel, parentArea ? &*parentArea : nullptr);
        if (area) areas.push_back(area->grownBy({screenMargin, screenMargin, screenMargin, screenMargin}));
    }
    return areas;
}

float ArrowRing::ClearOfPanels(const std::vector<host::Rect>& panels, Vec2 centre, Vec2 direction, Vec2 size,
                               float radius, float lowest, float highest) {
    for (std::size_t pass = 0; pass <= panels.size(); ++pass) {
        bool moved = false;
        for (const host::Rect& panel : panels) {
            const auto [from, to] = overlappedRadii(panel, centre, direction, size);
            if (radius <= from || radius >= to) continue;
            if (from >= lowest) {
                radius = from;
            } else if (to <= highest) {
                radius = to;
            } else {
                continue;
            }
            moved = true;
        }
        if (!moved) break;
    }
    return radius;
}
