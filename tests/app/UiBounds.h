#pragma once
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/UiCollector.h"
#include "host/base/Rect.h"
#include "host/core/GameObject.h"
#include "host/view/Screen.h"

// Where interface objects are drawn, for layout tests: the rectangle around everything an object and its active
// children draw, and the width of a text in the game's font.
namespace ui_bounds {

inline host::Rect around(const std::vector<UiItem>& items) {
    float left = 1e30f, bottom = 1e30f, right = -1e30f, top = -1e30f;
    for (const UiItem& item : items) {
        host::Rect rect = item.rect;
        if (item.kind == UiItem::Kind::Box && item.grow > 0.0f)
            rect = {rect.x - item.grow, rect.y - item.grow, rect.width + 2 * item.grow, rect.height + 2 * item.grow};
        for (const Vec2 corner : item.placement.corners(rect)) {
            left = std::min(left, corner.x);
            bottom = std::min(bottom, corner.y);
            right = std::max(right, corner.x);
            top = std::max(top, corner.y);
        }
    }
    return items.empty() ? host::Rect{} : host::Rect{left, bottom, right - left, top - bottom};
}

inline host::Rect of(const host::GameObject& object) { return around(UiCollector::collectBelow(object)); }

inline bool empty(host::Rect r) { return r.width <= 0.0f || r.height <= 0.0f; }

// Overlap by more than a rounding pixel.
inline bool overlap(host::Rect a, host::Rect b) {
    constexpr float slack = 0.5f;
    return a.x + slack < b.x + b.width && b.x + slack < a.x + a.width && a.y + slack < b.y + b.height &&
           b.y + slack < a.y + a.height;
}

// The turned quadrilateral of a marker: its first shape (its outline) where it is drawn.
using Quad = std::array<Vec2, 4>;
inline Quad quadOf(const host::GameObject& marker) {
    for (const UiItem& item : UiCollector::collectBelow(marker)) {
        if (item.kind != UiItem::Kind::Box) continue;
        const host::Rect r = item.rect;
        const float g = item.grow;
        return item.placement.corners({r.x - g, r.y - g, r.width + 2 * g, r.height + 2 * g});
    }
    return {};
}

// Whether a quadrilateral and a rectangle overlap by more than a rounding pixel: no axis of either separates them.
inline bool overlap(const Quad& quad, host::Rect rect) {
    const Quad box{rect.min(), Vec2{rect.x + rect.width, rect.y}, rect.min() + rect.size(),
                   Vec2{rect.x, rect.y + rect.height}};
    const auto separates = [&](Vec2 axis) {
        const auto span = [axis](const Quad& q) {
            float low = 1e30f, high = -1e30f;
            for (const Vec2 p : q) {
                const float along = p.x * axis.x + p.y * axis.y;
                low = std::min(low, along);
                high = std::max(high, along);
            }
            return std::pair{low, high};
        };
        const auto [a0, a1] = span(quad);
        const auto [b0, b1] = span(box);
        return a1 <= b0 + 0.5f || b1 <= a0 + 0.5f;
    };
    if (separates({1, 0}) || separates({0, 1})) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 edge = quad[(i + 1) % 4] - quad[i];
        if (separates(Vec2{-edge.y, edge.x}.normalized())) return false;
    }
    return true;
}

inline bool onScreen(host::Rect r, host::Rect screen) {
    return r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= screen.width + 0.5f &&
           r.y + r.height <= screen.height + 0.5f;
}

// Text widths in the font the desktop program draws with.
class Font {
public:
    static constexpr const char* path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    Font() {
        if (TTF_WasInit() == 0) TTF_Init();
        font_ = TTF_OpenFont(path, 64);
    }
    ~Font() {
        if (font_) TTF_CloseFont(font_);
    }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool isOpen() const { return font_ != nullptr; }
    // Width in pixels of `text` drawn at `pixelSize`.
    float width(const std::string& text, float pixelSize) {
        int w = 0, h = 0;
        TTF_SetFontSize(font_, static_cast<int>(pixelSize + 0.5f));
        TTF_SizeUTF8(font_, text.c_str(), &w, &h);
        return static_cast<float>(w);
    }

private:
    TTF_Font* font_ = nullptr;
};

}  // namespace ui_bounds
