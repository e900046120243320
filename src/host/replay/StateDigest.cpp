/*
 * Folds each scene object's own active flag, then its local pose, into one FNV-1a hash, so the
 * visiting order counts as much as the values.
 */
#include "host/replay/StateDigest.h"

#include <string_view>

#include "common/Fnv1a.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/Scene.h"
#include "host/ui/RectTransform.h"

namespace host {

namespace {

template <class T>
void addBytes(Fnv1a& hash, const T& value) {
    // Hashes the raw bytes, so T must have no padding; 0.0 and -0.0 count as different.
    hash.add(std::string_view(reinterpret_cast<const char*>(&value), sizeof value));
}

}  // namespace

uint64_t StateDigest::of(Engine& engine) {
    Fnv1a hash;
    engine.scene().forEachObject([&hash](GameObject& object) {
        addBytes(hash, object.activeSelf());
        // Leaves only this object's callback: its active flag is already hashed, its layout is
        // not.
        if (object.getComponent<RectTransform>()) return;
        const Transform& transform = object.transform();
        addBytes(hash, transform.localPosition());
        addBytes(hash, transform.localRotation());
        addBytes(hash, transform.localScale());
    });
    return hash.value();
}

}  // namespace host
