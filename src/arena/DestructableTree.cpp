/*
 * Swaps a tree for a short-lived broken copy and scatters coins at the same spot. The tree is
 * destroyed last, after its transform has supplied every placement.
 */
#include "arena/DestructableTree.h"

#include "arena/CoinDrop.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"

namespace {
constexpr float brokenTreeSeconds = 2.0f;
}

void DestructableTree::DestroyThisObject() {
    host::Transform& tree = transform();
    if (destroyedTree) {
        host::GameObject& broken = scene().instantiate(*destroyedTree, tree.position(), tree.rotation());
        // instantiate takes only a position and a rotation, so the scale is copied separately.
        broken.transform().setLocalScale(tree.localScale());
        broken.transform().setRotation(tree.rotation());
        scene().destroy(broken, brokenTreeSeconds);
    }
    CoinDrop::Scatter(scene(), engine().random(), tree.position());
    scene().destroy(gameObject());
}
