/*
 * Clamps the anchored position each frame to a box centred on its zero point. The screen size is
 * read once, at creation, so the limits do not follow a later change of size.
 */
#include "hud/UIArrowRestricter.h"

#include <algorithm>
#include <cmath>

#include "host/core/GameObject.h"
#include "host/view/Screen.h"

void UIArrowRestricter::OnCreated() {
    rTransform = gameObject().getComponent<host::RectTransform>();
    const host::Screen& screen = host::Screen::of(engine());
    width = static_cast<float>(screen.width());
    height = static_cast<float>(screen.height());
}

void UIArrowRestricter::OnLateUpdate() {
    if (!rTransform) return;
    // A negative coefficient limits by its size, so the range never turns inside out.
    const float reachX = width * std::fabs(clampCoefficient);
    // With the coefficient at 0.9, a screen 1000 pixels high lets y range over about -900 to 900.
    const float reachY = height * std::fabs(clampCoefficient);
    const Vec2 position = rTransform->anchoredPosition;
    clampedWidth = std::clamp(position.x, -reachX, reachX);
    clampedHeight = std::clamp(position.y, -reachY, reachY);
    rTransform->anchoredPosition = {clampedWidth, clampedHeight};
}
