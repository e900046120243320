#pragma once
#include <vector>

#include "host/base/Rect.h"
#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/view/Camera.h"

namespace host {

// The root of a UI tree. A screen overlay covers the whole screen in pixels (origin bottom-left); a world-space
// canvas hangs at its object's world position (over a crowd), projected to the screen by its camera.
// Canvases with a higher sortingOrder are drawn later, that is on top; equal orders keep scene order. A canvas
// below another canvas is part of the outer tree and follows its order.
class Canvas : public ComponentOf<Canvas> {
public:
    enum class RenderMode { ScreenOverlay, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenOverlay;
    int sortingOrder = 0;
    Ref<Camera> worldCamera;  // projects a world-space canvas; the main camera when not set

    // Active, enabled canvases that have no canvas above them, in drawing order (last is topmost).
    static std::vector<Canvas*> rootsInDrawOrder(const Scene& scene);

    bool isWorldSpace() const { return renderMode == RenderMode::WorldSpace; }
    // The camera that sees a world-space canvas, or null (always null for a screen overlay).
    Camera* eventCamera() const;
    // False for a world-space canvas without a camera or behind its camera: it is neither drawn nor touched.
    bool isVisible() const;
    // What the top rectangles of this canvas are placed in: the screen for an overlay, a zero-size rectangle at
    // the projected world position for a world-space canvas.
    Rect rootArea() const;
};

}  // namespace host
