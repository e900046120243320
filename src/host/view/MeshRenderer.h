#pragma once
#include "common/Color.h"
#include "host/core/Component.h"
#include "host/view/PrimitiveShape.h"

namespace host {

// Makes its object visible: the front end draws the primitive shape in the colour, with the object's world
// transform. The component's enabled switch shows or hides it; headless runs ignore it.
class MeshRenderer : public ComponentOf<MeshRenderer> {
public:
    PrimitiveShape shape = PrimitiveShape::Cube;
    Color color = Color::white();
};

}  // namespace host
