#pragma once
#include <vector>

#include "common/Vec2.h"
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/ui/RectTransform.h"
#include "host/view/Camera.h"

// Lays the direction arrows around the player's crowd on screen, after all frame updates: its own rectangle's
// pivot goes to the crowd's screen point, and each child arrow (pointing along its x axis, turned about its pivot
// by its z angle, then by this object's scale) gets the pivot that puts its inner end `gap` pixels beyond the
// crowd's shown members and the crowd's own interface (year label, health bar) in the direction it points, within
// minRadius .. maxRadius of the crowd's point and never past the screen's edge. Arrows that point almost the same
// way line up one behind the other instead of lying on each other. An arrow that would lie on one of the HUD's
// panels (keepClearOf) moves in along its ray to just short of it, or, where that would bring it onto the crowd,
// out beyond it while it stays on screen.
class ArrowRing : public host::ComponentOf<ArrowRing> {
public:
    static constexpr float memberHeight = 2.0f;      // world units from a member's feet to the top of its head
    static constexpr float memberHalfWidth = 30.0f;  // pixels a member's body and an arrow's side reach sideways
    static constexpr float screenMargin = 10.0f;     // pixels an arrow's outline keeps from the screen's edge
    static constexpr float arrowSpacing = 10.0f;     // pixels between arrows that point almost the same way

    float gap = 30.0f;         // pixels between the crowd and the arrows
    float minRadius = 110.0f;  // pixels from the crowd's point to the inner end of an arrow
    float maxRadius = 640.0f;
    host::Ref<host::GameObject> crowd;  // the object tagged "Player", found at the first frame
    // Panels the arrows keep off: what each one's active images and texts show.
    std::vector<host::Ref<host::GameObject>> keepClearOf;

    void OnFirstFrame() override;
    void OnLateUpdate() override;

    // What the arrows keep outside, in screen pixels relative to the crowd's point.
    struct Outline {
        // A shown member's feet or head, from memberHalfWidth left of its screen point to as far right.
        struct Row {
            float left;
            float right;
            float y;
        };
        std::vector<Vec2> corners;  // of the crowd's interface rectangles
        std::vector<Row> rows;

        // How far the outline reaches along a unit `direction`; at least 0.
        float reachAlong(Vec2 direction) const;
    };

    // The outline of the crowd around `centre`: each shown member's feet and head (members not shown are lifted
    // far above the arena) and the corners of the crowd's interface rectangles. Valid until the next call.
    const Outline& CrowdOutline(const host::Camera& camera, Vec2 centre);

private:
    // An arrow placed this frame: where it points on screen, how far out it starts, and its size.
    struct Laid {
        Vec2 direction;
        float radius;
        Vec2 size;
    };

    static float OnScreenRadius(Vec2 screen, Vec2 centre, Vec2 direction, Vec2 size);
    static float BeyondLaid(const std::vector<Laid>& laid, Vec2 direction, float radius, Vec2 size);
    // The radius, nearest to `radius` within lowest .. highest, at which an arrow of `size` along `direction`
    // from `centre` keeps off the panels' areas; `radius` where none is in the way or no such radius exists.
    static float ClearOfPanels(const std::vector<host::Rect>& panels, Vec2 centre, Vec2 direction, Vec2 size,
                               float radius, float lowest, float highest);
    std::vector<host::Rect> PanelAreas() const;
    void PlaceArrows(Vec2 centre, const Outline& outline);

    // Worked out again at every frame; kept to save allocations.
    Outline outline_;
    std::vector<Vec3> memberEnds_;  // the feet and head of each shown member
    std::vector<Vec3> memberEndsSeen_;
};
