#pragma once
#include "host/Component.h"
#include "host/GameObject.h"
#include "host/RectTransform.h"
#include "host/Ref.h"

// Lays the direction arrows on a ring around the player's crowd on screen, after all frame updates: its own
// rectangle's pivot goes to the crowd's screen point, and each child arrow (pointing along its x axis, turned about
// its pivot) gets the pivot that puts it `gap` pixels outside the crowd's shown members and the crowd's own
// interface (year label, health bar), within minRadius .. maxRadius of the crowd.
class ArrowRing : public host::ComponentOf<ArrowRing> {
public:
    float gap = 36.0f;         // pixels between the crowd and the arrows
    float minRadius = 150.0f;  // pixels from the crowd's point to the inner end of an arrow
    float maxRadius = 300.0f;
    host::Ref<host::GameObject> crowd;  // the object tagged "Player", found at the first frame

    void OnFirstFrame() override;
    void OnLateUpdate() override;

    // How far from `centre` the farthest of the crowd's members and interface rectangles reaches, in pixels.
    float CrowdReach(Vec2 centre) const;

private:
    void PlaceArrows(float radius);
};
