/*
 * Mirrors the stick onto its base ring at each late update, taking visibility from isTransparent
 * and position from m_StartPos, so changes made during the frame's updates show at once.
 */
#include "movement/StickBase.h"

#include "host/core/Scene.h"
#include "host/ui/RectTransform.h"
#include "movement/CustomStick.h"

void StickBase::OnCreated() {
    stick = scene().findObjectOfType<CustomStick>();
    ring = gameObject().getComponent<host::Image>();
}

void StickBase::OnLateUpdate() {
    if (!stick) return;
    const bool shown = !stick->isTransparent;
    if (ring) ring->setEnabled(shown);
    if (knobFace) knobFace->setEnabled(shown);
    if (auto* rect = gameObject().getComponent<host::RectTransform>())
        rect->anchoredPosition = {stick->m_StartPos.x, stick->m_StartPos.y};
}
