/*
 * Flattens the visible interface of a scene into one list of boxes and texts in drawing order,
 * later items lying over earlier ones. Each canvas is walked from parent to child, and the turns
 * and scales met on the way build up in a placement that is handed down. World-space canvases are
 * then moved apart while their items are still grouped by canvas, and only after that are the
 * groups joined. collectBelow makes the same walk from a single object and first rebuilds the
 * placement its parents would have given it.
 */
#include "app/UiCollector.h"

#include <algorithm>

#include "host/core/GameObject.h"
#include "host/core/Scene.h"
#include "host/core/Transform.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/ImmediateGui.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"

namespace {

using Shape = host::Image::Shape;

// Boxes without area or colour are dropped here, so callers can pass an empty slider fill or an
// unfilled image without a test of their own.
void addBox(std::vector<UiItem>& out, host::Rect rect, Color color, const UiPlacement& placement,
            Shape shape = Shape::Rectangle, float grow = 0.0f) {
    if (rect.width <= 0.0f || rect.height <= 0.0f || color.a <= 0.0f) return;
    out.push_back(
        {UiItem::Kind::Box, rect, color, {}, 0.0f, host::TextAlignment::MiddleCenter, placement, shape, grow});
}

// Scale along z is left out, since it does not change a flat item.
bool turnsOrScales(const host::Transform& transform) {
    const Vec3 scale = transform.localScale();
    return transform.localRotation() != Quat::identity() || scale.x != 1.0f || scale.y != 1.0f;
}

// The smallest rectangle around where `items` are drawn (texts by their rectangles).
host::Rect boundsOf(const std::vector<UiItem>& items) {
    // The extremes make the first corner replace both. With no items they would survive, hence the
    // empty case at the end. An item's `grow` is not counted, so outlines may reach past the
    // bounds.
    Vec2 low{1e30f, 1e30f};
    Vec2 high{-1e30f, -1e30f};
    for (const UiItem& item : items)
        for (Vec2 corner : item.placement.corners(item.rect)) {
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
    return items.empty() ? host::Rect{} : host::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

bool overlap(host::Rect a, host::Rect b) {
    // Strict comparisons: rectangles that merely share an edge do not overlap.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A canvas without a camera counts as depth 0.
float depthOf(const host::Canvas& canvas) {
    const host::Camera* camera = canvas.eventCamera();
    return camera ? camera->worldToScreenPoint(canvas.transform().position()).z : 0.0f;
}

}  // namespace

std::vector<UiItem> UiCollector::collect(const host::Scene& scene) {
    std::vector<Drawn> canvases;
    for (const host::Canvas* canvas : canvasesInDrawOrder(scene)) {
        std::vector<UiItem> items = collectCanvas(*canvas);
        const host::Rect bounds = boundsOf(items);
        canvases.push_back({std::move(items), bounds, canvas->isWorldSpace()});
    }
    // Relies on the draw order the canvases were gathered in.
    liftCoveredLabels(canvases);
    std::vector<UiItem> all;
    for (Drawn& canvas : canvases)
        for (UiItem& item : canvas.items) all.push_back(std::move(item));
    // Added last, so these labels lie over every canvas, whatever its sorting order.
    for (const host::ImmediateGui::Label& label : host::ImmediateGui::of(scene.engine()).labelsThisFrame())
        if (!label.text.empty())
            all.push_back({UiItem::Kind::Text,
                           label.rect,
                           label.style.color,
                           label.text,
                           static_cast<float>(label.style.fontSize),
                           label.style.alignment,
                           {}});
    return all;
}

// From the nearest world-space canvas to the farthest: one that would cover a nearer one moves up above it.
void UiCollector::liftCoveredLabels(std::vector<Drawn>& canvases) {
    std::vector<host::Rect> placed;
    // Read backwards, the draw order begins with the canvas drawn on top. That one keeps its place
    // and those beneath give way.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (!canvas->worldSpace || canvas->items.empty()) continue;
        float lift = 0.0f;
        // Each move may push the canvas into a rectangle that was already checked, so the search
        // starts again until a full pass finds no overlap. It only ever moves up, past one placed
        // rectangle at a time, so it ends as long as labelGap is not negative.
        for (bool moved = true; moved;) {
            moved = false;
            const host::Rect at = canvas->bounds.movedBy({0.0f, lift});
            for (const host::Rect nearer : placed)
                if (overlap(nearer, at)) {
                    // Puts the lower edge labelGap above the nearer one's top. With a nearer one
                    // at y 100 and 20 high, this one at 110 and a gap of 4, the lift grows by 14
                    // and the edge lands on 124.
                    lift += nearer.y + nearer.height - at.y + labelGap;
                    moved = true;
                    break;
                }
        }
        if (lift > 0.0f)
            for (UiItem& item : canvas->items) item.rect = item.rect.movedBy({0.0f, lift});
        // The lifted bounds are kept, moved or not, so that canvases farther away avoid where this
        // one ends up.
        placed.push_back(canvas->bounds.movedBy({0.0f, lift}));
    }
}

// Within a sorting order, world-space canvases come first, the farthest first; overlays keep their scene order.
std::vector<const host::Canvas*> UiCollector::canvasesInDrawOrder(const host::Scene& scene) {
    struct Entry {
        const host::Canvas* canvas;
        float depth;
    };
    std::vector<Entry> entries;
    // Overlays get -1, below the 0 of a world-space canvas without a camera, so they sort after
    // it.
    for (const host::Canvas* canvas : host::Canvas::rootsInDrawOrder(scene))
        if (canvas->isVisible()) entries.push_back({canvas, canvas->isWorldSpace() ? depthOf(*canvas) : -1.0f});
    // The sort has to be stable: overlays of one sorting order all compare equal, and only
    // stability keeps them in the order they came in.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.depth > b.depth;
    });
    std::vector<const host::Canvas*> ordered;
    for (const Entry& entry : entries) ordered.push_back(entry.canvas);
    return ordered;
}

// The top rectangle stands for the canvas itself, whose transform places it in the world, not on screen.
std::vector<UiItem> UiCollector::collectCanvas(const host::Canvas& canvas) {
    std::vector<UiItem> items;
    const host::GameObject& top = canvas.gameObject();
    addObject(top, {}, items);
    for (std::size_t i = 0; i < top.childCount(); ++i) visit(top.child(i), {}, items);
    return items;
}

// Climbs to the canvas, leaving it out as collectCanvas does, then applies the placements from the
// outermost parent inwards. The items land where a walk of the whole canvas would put them.
std::vector<UiItem> UiCollector::collectBelow(const host::GameObject& object) {
    std::vector<const host::GameObject*> above;
    for (const host::GameObject* up = object.parent(); up && !up->getComponent<host::Canvas>(); up = up->parent())
        above.push_back(up);
    UiPlacement placement;
    for (auto up = above.rbegin(); up != above.rend(); ++up) placement = placementOf(**up, placement);
    std::vector<UiItem> items;
    // visit tests only the object's own flag, which is enough when walking from the top. Starting
    // in the middle, an inactive parent has to be ruled out here.
    if (object.activeInHierarchy()) visit(object, placement, items);
    return items;
}

void UiCollector::visit(const host::GameObject& object, const UiPlacement& above, std::vector<UiItem>& out) {
    // Returning here leaves out everything below the object too.
    if (!object.activeSelf()) return;
    const UiPlacement placement = placementOf(object, above);
    addObject(object, placement, out);
    for (std::size_t i = 0; i < object.childCount(); ++i) visit(object.child(i), placement, out);
}

UiPlacement UiCollector::placementOf(const host::GameObject& object, const UiPlacement& above) {
    const host::RectTransform* rectTransform = object.getComponent<host::RectTransform>();
    // Rectangles are already in screen coordinates, so a placement holds only turns and scales; an
    // object with neither passes on its parent's unchanged.
    if (!rectTransform || !turnsOrScales(object.transform())) return above;
    const host::Transform& own = object.transform();
    return above.after(UiPlacement::about(rectTransform->screenPosition(), own.localRotation(), own.localScale()));
}

void UiCollector::addObject(const host::GameObject& object, const UiPlacement& placement, std::vector<UiItem>& out) {
    const host::RectTransform* rectTransform = object.getComponent<host::RectTransform>();
    // An object without a rectangle draws nothing itself, yet visit still goes on to its children.
    if (!rectTransform) return;
    const host::Rect rect = rectTransform->screenRect();
    const host::Image* image = object.getComponent<host::Image>();
    // A disabled image counts as none, so a slider then takes sliderFillWithoutImage for its fill.
    if (image && !image->enabled()) image = nullptr;
    const host::Slider* slider = object.getComponent<host::Slider>();
    // A slider replaces its object's image, which lends only its colour to the fill. At a value of
    // 0.25 a track 200 wide gets a fill of 50 from its left edge. The track goes first so that the
    // fill lies over it.
    if (slider && slider->enabled()) {
        addBox(out, rect, sliderTrack, placement);
        host::Rect fill = rect;
        fill.width *= slider->normalizedValue();
        addBox(out, fill, image ? image->color : sliderFillWithoutImage, placement);
    } else if (image) {
        addImage(*image, rect, placement, out);
    }
    const host::Text* text = object.getComponent<host::Text>();
    // A fully transparent text loses its outline as well.
    if (!text || !text->enabled() || text->text.empty() || text->color.a <= 0.0f) return;
    // The outline goes in before the letters so that they cover its middle.
    if (text->outlineColor.a > 0.0f)
        out.push_back({UiItem::Kind::Text, rect, text->outlineColor, text->text, text->fontSize,
                       host::TextAlignment::MiddleCenter, placement, Shape::Rectangle, textOutlineWidth});
    out.push_back({UiItem::Kind::Text, rect, text->color, text->text, text->fontSize, host::TextAlignment::MiddleCenter,
                   placement});
}

void UiCollector::addImage(const host::Image& image, host::Rect rect, const UiPlacement& placement,
                           std::vector<UiItem>& out) {
    // The outline keeps the full rectangle whatever the fill: at a fillAmount of 0.25 an image 200
    // wide is filled for 50 inside an outline around all 200. Shapes other than the rectangle
    // ignore fillAmount.
    if (image.outlineWidth > 0.0f) addBox(out, rect, image.outlineColor, placement, image.shape, image.outlineWidth);
    host::Rect filled = rect;
    if (image.shape == Shape::Rectangle) filled.width *= std::clamp(image.fillAmount, 0.0f, 1.0f);
    addBox(out, filled, image.color, placement, image.shape);
}
