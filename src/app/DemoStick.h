#pragma once
#include "common/Vec2.h"
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/ui/PointerHandler.h"

// Demo scene: a floating stick. Touching anywhere on its (invisible, full-screen) image places the stick's base
// there; dragging moves the knob up to `reach` pixels away and walks the crowd that way; releasing hides the stick.
class DemoStick : public host::ComponentOf<DemoStick>, public host::PointerHandler {
public:
    float reach = 130.0f;  // screen pixels
    float speed = 6.0f;    // world units per second at full reach
    host::Ref<host::GameObject> stickBase;
    host::Ref<host::GameObject> stickKnob;
    host::Ref<host::GameObject> crowd;

    void OnUpdate() override;
    void OnPointerDown(const host::PointerEventData* data) override;
    void OnDrag(const host::PointerEventData* data) override;
    void OnPointerUp(const host::PointerEventData* data) override;

    Vec2 value() const { return value_; }

private:
    void SetWalking(bool walking);
    static void PlaceAt(const host::Ref<host::GameObject>& image, Vec2 screenPoint);

    Vec2 centre_;
    Vec2 value_;
};
