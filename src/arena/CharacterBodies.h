#pragma once

namespace host {
class GameObject;
}

// The physics parts of an arena character's hierarchy.
class CharacterBodies {
public:
    // Sets every rigid body under `character` (itself included, inactive parts too) kinematic or not, and enables
    // every collider there.
    static void Set(host::GameObject& character, bool kinematic);
};
