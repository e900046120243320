#pragma once
#include "content/LevelLayout.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

// Camp objects and their broken versions. A camp object is a box of its kind's size standing on the ground,
// tagged "Destructable", with a static trigger collider and a Destructable that breaks it into the broken
// template; ally camps are drawn in blue tones, year camps in gold. The parts of both versions are laid out in the
// unit box of the object, so that the broken copy, which takes the camp's scale, covers the same ground.
class CampBuilder {
public:
    static host::GameObject& build(host::GameObject& parent, const LevelLayout::Camp& camp,
                                   const host::Ref<host::GameObject>& brokenTemplate);
    static host::GameObject& buildBroken(host::GameObject& parent, LevelLayout::CampKind kind);
};
