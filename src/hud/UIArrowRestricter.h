#pragma once
#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/ui/RectTransform.h"

// Keeps an interface element's anchored position within a share of the screen size, after all frame updates.
class UIArrowRestricter : public host::ComponentOf<UIArrowRestricter> {
public:
    host::Ref<host::RectTransform> rTransform;  // its own rectangle, taken when created
    float width = 0.0f;                         // screen size in pixels, taken when created
    float height = 0.0f;
    float clampCoefficient = 0.9f;  // share of the screen size the position may reach either way
    float clampedWidth = 0.0f;      // the last clamped position
    float clampedHeight = 0.0f;

    void OnCreated() override;
    void OnLateUpdate() override;
};
