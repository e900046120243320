#pragma once

namespace host {

// Declared beside ComponentOf by a component class whose object is a body (a rigid body, a character mover, a
// navigation agent): the colliders at and below that object belong to the nearest such body. ComponentOf sets the
// BodyMark bit of the class's hook mask, which the physics reads, so it needs to know no kind of body by name.
class BodyMarker {
protected:
    BodyMarker() = default;
};

}  // namespace host
