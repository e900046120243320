#include "host/core/SceneIndex.h"

#include <algorithm>
#include <optional>
#include <utility>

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
    Bucket*& bucket = bucketOfType_[&typeid(component)];
    if (!bucket) bucket = buckets_.emplace_back(std::make_unique<Bucket>()).get();
    component.indexList_ = &bucket->members;
    component.indexSlot_ = bucket->members.size();
    bucket->members.push_back(&component);
}

void SceneIndex::removeComponent(Component& component) {
    std::vector<Component*>* members = component.indexList_;
    if (!members || component.indexSlot_ >= members->size() || (*members)[component.indexSlot_] != &component) return;
    removeAt(*members, component.indexSlot_, [](Component& c) -> std::size_t& { return c.indexSlot_; });
    component.indexList_ = nullptr;
}

void SceneIndex::retag(GameObject& object, std::string_view previousTag) {
    if (previousTag == object.tag()) return;
    unlist(object, previousTag);
    list(object);
}

void SceneIndex::removeObject(GameObject& object) {
    for (const auto& component : object.components()) removeComponent(*component);
    unlist(object, object.tag());
    unlistName(object, object.name());
}

void SceneIndex::addObject(GameObject& object) {
    if (std::vector<GameObject*>* objects = namedList(object.name())) {
        object.nameSlot_ = objects->size();
        objects->push_back(&object);
    }
}

void SceneIndex::rename(GameObject& object, std::string_view previousName) {
    unlistName(object, previousName);
    addObject(object);
}

const std::vector<GameObject*>* SceneIndex::named(std::string_view name) const {
    return const_cast<SceneIndex*>(this)->namedList(name);
}

void SceneIndex::noteName(std::string_view name) {
    if (!named_.contains(name)) named_.emplace(std::string(name), NameList{});
}

void SceneIndex::completeNameLists(const std::vector<GameObject*>& remaining) {
    for (auto& [name, list] : named_) {
        if (list.complete) continue;
        list.complete = true;
        namedLengths_ |= lengthBit(name);
        for (GameObject* o : remaining)
            if (o->name() == name) {
                o->nameSlot_ = list.objects.size();
                list.objects.push_back(o);
            }
    }
}

std::vector<GameObject*>* SceneIndex::namedList(std::string_view name) {
    if (!(namedLengths_ & lengthBit(name))) return nullptr;
    const auto listed = named_.find(name);
    return listed == named_.end() || !listed->second.complete ? nullptr : &listed->second.objects;
}

void SceneIndex::unlistName(GameObject& object, std::string_view name) {
    std::vector<GameObject*>* objects = namedList(name);
    if (!objects || object.nameSlot_ >= objects->size() || (*objects)[object.nameSlot_] != &object) return;
    removeAt(*objects, object.nameSlot_, [](GameObject& o) -> std::size_t& { return o.nameSlot_; });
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

namespace {

std::size_t depthOf(const GameObject& object) {
    std::size_t depth = 1;
    for (const GameObject* o = object.parent(); o; o = o->parent()) ++depth;
    return depth;
}

std::size_t componentIndexOf(const Component& component) {
    const auto& list = component.gameObject().components();
    const auto at = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    return static_cast<std::size_t>(at - list.begin());
}

}  // namespace

// A place stands for the list of sibling indices from the root down to its object, followed for a component by its
// index among the object's components; lists compare element by element, a list before its extensions. They are
// compared without being built: below the deepest object the two share, one step decides.
bool SceneIndex::comesBefore(const Place& a, const Place& b) {
    const GameObject* x = a.object;
    const GameObject* y = b.object;
    const GameObject* belowX = nullptr;  // the object one step below x on the way to a's, once x has climbed
    const GameObject* belowY = nullptr;
    for (std::size_t d = a.depth; d > b.depth; --d) belowX = std::exchange(x, x->parent());
    for (std::size_t d = b.depth; d > a.depth; --d) belowY = std::exchange(y, y->parent());
    if (x != y) {
        while (x->parent() != y->parent()) {
            x = x->parent();
            y = y->parent();
        }
        return x->siblingIndex() < y->siblingIndex();
    }
    // One object lies on the other's way from the root (or they are the same): the lists agree up to x; the
    // next element is a component index, a sibling index further down, or nothing (the list ends).
    const std::optional<std::size_t> nextA = belowX ? std::optional(belowX->siblingIndex()) : a.componentIndex;
    const std::optional<std::size_t> nextB = belowY ? std::optional(belowY->siblingIndex()) : b.componentIndex;
    if (!nextA || !nextB) return !nextA && nextB;
    if (*nextA != *nextB) return *nextA < *nextB;
    // Equal next elements: the list that ends there (a component's) is the shorter one.
    return !belowX && belowY;
}

SceneIndex::Place SceneIndex::placeOf(const GameObject& object) { return {&object, depthOf(object), {}}; }

SceneIndex::Place SceneIndex::placeOf(const Component& component) {
    const GameObject& object = component.gameObject();
    return {&object, depthOf(object), componentIndexOf(component)};
}

bool SceneIndex::comesBefore(const GameObject& a, const GameObject& b) { return comesBefore(placeOf(a), placeOf(b)); }

bool SceneIndex::comesBefore(const Component& a, const Component& b) { return comesBefore(placeOf(a), placeOf(b)); }

}  // namespace host
