#pragma once
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

// A tree that breaks into its broken version (for two seconds) and scatters coins.
class DestructableTree : public host::ComponentOf<DestructableTree> {
public:
    host::Ref<host::GameObject> destroyedTree;  // template of the broken tree
    bool isDestroyed = false;                   // carried for the content; breaking does not read it

    // Leaves the broken version, drops 3 to 8 coins and removes the tree.
    void DestroyThisObject();
};
