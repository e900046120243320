#pragma once
#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/ui/Image.h"

// On an interface object with an image: fades the image out and deactivates the object a fixed time after
// each activation.
class FadeAndDisappear : public host::ComponentOf<FadeAndDisappear> {
public:
    float timeToDisappear = 2.5f;  // seconds the object stays active after being shown
    float counter = 0.0f;          // seconds left
    host::Ref<host::Image> image;  // the image on the same object, taken when created

    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;

private:
    void ApplyAlpha();
};
