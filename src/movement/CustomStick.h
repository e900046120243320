#pragma once
#include "common/Vec2.h"
#include "common/Vec3.h"
#include "host/core/Ref.h"
#include "host/input/OnScreenControl.h"
#include "host/ui/Image.h"
#include "host/ui/PointerHandler.h"

namespace host {
class RectTransform;
}

// The floating on-screen stick: turns drags into a value in the unit disc written to the control at
// `controlPath`, where the movement action reads it. Invisible until the finger moves, and again after release.
// Its centre is placed by JoystickPositioner.
class CustomStick : public host::ComponentOf<CustomStick, host::OnScreenControl>, public host::PointerHandler {
public:
    host::Ref<host::Image> image;   // the knob, on the same object; its alpha shows or hides the stick
    bool isTransparent = true;      // the knob is invisible now
    float m_MovementRange = 50.0f;  // largest distance of the knob from the centre, in the parent's pixels
    Vec3 m_StartPos{};              // the centre as an anchored position (z stays 0)
    Vec2 m_PointerDownPos{};        // where the current touch went down, in the parent rectangle's coordinates

    float movementRange() const { return m_MovementRange; }
    void setMovementRange(float range) { m_MovementRange = range; }

    void OnCreated() override;

    // Pointer down and drag throw std::invalid_argument without their event data, changing nothing.
    void OnPointerDown(const host::PointerEventData* data) override;
    void OnDrag(const host::PointerEventData* data) override;
    void OnPointerUp(const host::PointerEventData* data) override;

private:
    // A screen point in the local coordinates of the parent rectangle of the stick's rectangle `rect` (may be null).
    static Vec2 ToParentLocal(const host::RectTransform* rect, Vec2 screenPoint);
    host::RectTransform* Rect() const;
    void SetVisible(bool visible);
};
