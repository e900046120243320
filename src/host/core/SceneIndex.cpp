#include "host/core/SceneIndex.h"

#include <algorithm>

#include "host/core/Component.h"
#include "host/core/GameObject.h"

namespace host {
namespace {

// Takes `item` out of `list` by moving the last entry into its slot; `slotOf` gives an entry's slot field.
template <class T, class SlotOf>
void removeAt(std::vector<T*>& list, std::size_t slot, SlotOf slotOf) {
    list[slot] = list.back();
    slotOf(*list[slot]) = slot;
    list.pop_back();
}

}  // namespace

SceneIndex::SceneIndex() = default;
SceneIndex::~SceneIndex() = default;

void SceneIndex::addComponent(Component& component) {
    Bucket*& bucket = bucketOfType_[std::type_index(typeid(component))];
    if (!bucket) bucket = buckets_.emplace_back(std::make_unique<Bucket>()).get();
    component.indexSlot_ = bucket->members.size();
    bucket->members.push_back(&component);
}

void SceneIndex::removeComponent(Component& component) {
    const auto found = bucketOfType_.find(std::type_index(typeid(component)));
    if (found == bucketOfType_.end()) return;
    std::vector<Component*>& members = found->second->members;
    if (component.indexSlot_ >= members.size() || members[component.indexSlot_] != &component) return;
    removeAt(members, component.indexSlot_, [](Component& c) -> std::size_t& { return c.indexSlot_; });
}

void SceneIndex::retag(GameObject& object, std::string_view previousTag) {
    if (previousTag == object.tag()) return;
    unlist(object, previousTag);
    list(object);
}

void SceneIndex::removeObject(GameObject& object) {
    for (const auto& component : object.components()) removeComponent(*component);
    unlist(object, object.tag());
}

void SceneIndex::list(GameObject& object) {
    if (object.tag() == defaultTag) return;
    std::vector<GameObject*>& objects = tagged_[object.tag()];
    object.tagSlot_ = objects.size();
    objects.push_back(&object);
}

void SceneIndex::unlist(GameObject& object, std::string_view tag) {
    const auto listed = tagged_.find(tag);
    if (listed == tagged_.end()) return;
    std::vector<GameObject*>& objects = listed->second;
    if (object.tagSlot_ >= objects.size() || objects[object.tagSlot_] != &object) return;
    removeAt(objects, object.tagSlot_, [](GameObject& o) -> std::size_t& { return o.tagSlot_; });
    if (objects.empty()) tagged_.erase(listed);
}

const std::vector<GameObject*>& SceneIndex::withTag(std::string_view tag) const {
    static const std::vector<GameObject*> none;
    const auto listed = tagged_.find(tag);
    return listed == tagged_.end() ? none : listed->second;
}

std::vector<std::size_t> SceneIndex::scenePath(const GameObject& object) {
    std::vector<std::size_t> path;
    for (const GameObject* o = &object; o; o = o->parent()) path.push_back(o->siblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

std::vector<std::size_t> SceneIndex::scenePath(const Component& component) {
    std::vector<std::size_t> path = scenePath(component.gameObject());
    const auto& list = component.gameObject().components();
    const auto at = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    path.push_back(static_cast<std::size_t>(at - list.begin()));
    return path;
}

}  // namespace host
