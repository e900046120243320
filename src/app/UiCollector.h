#pragma once
#include <vector>

#include "app/UiItem.h"
#include "app/UiPlacement.h"

namespace host {
class Canvas;
class GameObject;
class Scene;
}  // namespace host

// Lists what the UI shows, in drawing order: the canvases in their order (world-space canvases where their camera
// projects them, hidden when behind it, the farther first and before the overlays of their order), each canvas's
// active objects in tree order, then the frame's immediate-mode labels. A world-space canvas that would cover a
// nearer one (crowds that meet) is lifted above it, so that both labels read. A rectangle below the canvas's top one
// turns and scales (its local rotation and scale) about its pivot, with everything below it. Per object:
// - an enabled Image: its outline (the shape grown by the outline width), then its shape in its colour over its
//   rectangle; a rectangle is cut from the right to its fill amount, its outline is not;
// - an enabled Slider: a dark track over its rectangle and a fill from the left to its value, in the colour of an
//   Image on the same object (which then is not drawn on its own), green without one;
// - an enabled Text: its outline, then its text, centred in its rectangle, at its colour and size.
class UiCollector {
public:
    static constexpr Color sliderTrack{0.0f, 0.0f, 0.0f, 0.5f};
    static constexpr Color sliderFillWithoutImage{0.3f, 0.85f, 0.35f, 1.0f};
    static constexpr float textOutlineWidth = 3.0f;  // pixels
    static constexpr float labelGap = 4.0f;          // pixels between labels lifted over one another

    static std::vector<UiItem> collect(const host::Scene& scene);
    // What `object` and the active objects below it draw, placed by the turns of the rectangles above it; nothing
    // when it is inactive.
    static std::vector<UiItem> collectBelow(const host::GameObject& object);

private:
    struct Drawn {
        std::vector<UiItem> items;
        host::Rect bounds;
        bool worldSpace;
    };

    static void liftCoveredLabels(std::vector<Drawn>& canvases);
    static std::vector<const host::Canvas*> canvasesInDrawOrder(const host::Scene& scene);
    static std::vector<UiItem> collectCanvas(const host::Canvas& canvas);
    static void visit(const host::GameObject& object, const UiPlacement& above, std::vector<UiItem>& out);
    // The placement of `object` and what is below it, given the placement of the rectangles above.
    static UiPlacement placementOf(const host::GameObject& object, const UiPlacement& above);
    static void addObject(const host::GameObject& object, const UiPlacement& placement, std::vector<UiItem>& out);
    static void addImage(const host::Image& image, host::Rect rect, const UiPlacement& placement,
                         std::vector<UiItem>& out);
};
