/*
 * Turns pointer events into a steering value and moves the crowd by it on every update. A press
 * fixes the centre, a drag sets the value from the offset to that centre, and updates keep using
 * it until the release zeroes it, so a finger held still keeps the crowd walking.
 */
#include "app/DemoStick.h"

#include "host/core/FrameTime.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/RectTransform.h"
#include "host/view/Animator.h"

void DemoStick::OnUpdate() {
    if (!crowd || value_.sqrLength() == 0.0f) return;
    const Vec3 heading{value_.x, 0.0f, value_.y};
    host::Transform& moved = crowd->transform();
    // The heading keeps the value's length, so speed follows the drag: 65 of 130 pixels gives 0.5,
    // or 3 units a second at speed 6.
    moved.setPosition(moved.position() + heading * (speed * time().deltaTime));
    moved.setRotation(Quat::lookRotation(heading.normalized()));
}

void DemoStick::OnPointerDown(const host::PointerEventData* data) {
    centre_ = host::PointerEventData::require(data).position;
    value_ = Vec2::zero();
    if (stickBase) stickBase->setActive(true);
    PlaceAt(stickBase, centre_);
    PlaceAt(stickKnob, centre_);
}

void DemoStick::OnDrag(const host::PointerEventData* data) {
    Vec2 offset = host::PointerEventData::require(data).position - centre_;
    if (offset.length() > reach) offset = offset.normalized() * reach;
    PlaceAt(stickKnob, centre_ + offset);
    const bool wasMoving = value_.sqrLength() > 0.0f;
    value_ = offset / reach;
    const bool moving = value_.sqrLength() > 0.0f;
    // Drags come in numbers, so the animators are searched only when walking starts or stops.
    if (moving != wasMoving) SetWalking(moving);
}

void DemoStick::OnPointerUp(const host::PointerEventData*) {
    if (stickBase) stickBase->setActive(false);
    value_ = Vec2::zero();
    SetWalking(false);
}

void DemoStick::SetWalking(bool walking) {
    if (!crowd) return;
    for (host::Animator* animator : crowd->getComponentsInChildren<host::Animator>())
        animator->setBool("isWalking", walking);
}

void DemoStick::PlaceAt(const host::Ref<host::GameObject>& image, Vec2 screenPoint) {
    if (!image) return;
    if (auto* rect = image->getComponent<host::RectTransform>()) rect->setScreenPosition(screenPoint);
}
