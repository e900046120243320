#pragma once
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/ui/Image.h"

class CustomStick;

// The stick as a phone shows it: this object's image is the base ring, kept at the stick's centre (where the
// finger went down), and `knobFace` is the knob's face; both show while the stick does, after all frame updates.
// The stick's own knob image stays as the stick leaves it, faint under the face.
class StickBase : public host::ComponentOf<StickBase> {
public:
    host::Ref<CustomStick> stick;     // the scene's stick, found when created
    host::Ref<host::Image> knobFace;  // set by the content
    host::Ref<host::Image> ring;      // the image on this object, found when created

    void OnCreated() override;
    void OnLateUpdate() override;
};
