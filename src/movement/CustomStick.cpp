/*
 * Converts pointer events into stick values. Pointer down stores a reference point, each drag
 * measures the travel from it, and that travel both shifts the knob around m_StartPos and, divided
 * by the range, becomes the value sent. The value therefore depends on the finger's travel alone,
 * while m_StartPos decides only where the knob is drawn. Release sends zero but leaves the knob's
 * position as it is.
 */
#include "movement/CustomStick.h"

#include "host/core/GameObject.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/RectTransform.h"

namespace {
constexpr Color hiddenKnob{1.0f, 1.0f, 1.0f, 0.0f};
constexpr Color shownKnob{1.0f, 1.0f, 1.0f, 0.3f};

// `offset` shortened to `maxLength` when it is longer, direction kept.
Vec2 clampedLength(Vec2 offset, float maxLength) {
    const float length = offset.length();
    // With a limit of 50, (60, 80) has length 100 and becomes (30, 40).
    return length > maxLength ? offset * (maxLength / length) : offset;
}
}  // namespace

void CustomStick::OnCreated() {
    image = gameObject().getComponent<host::Image>();
    isTransparent = true;
    if (image) image->color = hiddenKnob;
}

void CustomStick::OnPointerDown(const host::PointerEventData* data) {
    // Stored in the parent's coordinates, like the drag position, so their difference can be added
    // to an anchored position.
    m_PointerDownPos = ToParentLocal(Rect(), host::PointerEventData::require(data).position);
}

void CustomStick::OnDrag(const host::PointerEventData* data) {
    host::RectTransform* rect = Rect();
    const Vec2 position = ToParentLocal(rect, host::PointerEventData::require(data).position);
    // Shown at the first drag, so a tap without movement never reveals the knob.
    if (isTransparent) SetVisible(true);
    const Vec2 delta = clampedLength(position - m_PointerDownPos, m_MovementRange);
    if (rect) rect->anchoredPosition = {m_StartPos.x + delta.x, m_StartPos.y + delta.y};
    // The range must be above zero. At 50, a travel of (30, 40) sends (0.6, 0.8), which is full
    // deflection.
    sendValueToControl(delta / m_MovementRange);
}

void CustomStick::OnPointerUp(const host::PointerEventData*) {
    sendValueToControl(Vec2::zero());
    if (!isTransparent) SetVisible(false);
}

Vec2 CustomStick::ToParentLocal(const host::RectTransform* rect, Vec2 screenPoint) {
    const host::RectTransform* parent = rect ? rect->parentRect() : nullptr;
    return parent ? parent->screenToLocalPoint(screenPoint) : screenPoint;
}

host::RectTransform* CustomStick::Rect() const { return gameObject().getComponent<host::RectTransform>(); }

void CustomStick::SetVisible(bool visible) {
    if (image) image->color = visible ? shownKnob : hiddenKnob;
    isTransparent = !visible;
}
