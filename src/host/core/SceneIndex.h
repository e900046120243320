#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/core/Component.h"

namespace host {

class GameObject;

// The scene's components by their concrete type and its objects by tag and by name, so that the scene-wide
// look-ups by type, by tag and by name visit only their candidates instead of every object. It owns nothing: the scene
// adds each component as it is attached and each tag as it is set, and takes them out before they go. Objects with the
// default tag "Untagged" are not listed. Candidates come in no particular order; the scene filters and orders them.
class SceneIndex {
public:
    static constexpr std::string_view defaultTag = "Untagged";

    SceneIndex();
    ~SceneIndex();
    SceneIndex(const SceneIndex&) = delete;
    SceneIndex& operator=(const SceneIndex&) = delete;

    void addComponent(Component& component);
    void removeComponent(Component& component);
    // `object` now carries the tag it has; `previousTag` is the one it had.
    void retag(GameObject& object, std::string_view previousTag);
    void removeObject(GameObject& object);

    // Objects by name, for the names looked up before (a scene asks for a handful, again at every load). A name
    // asked for the first time is only noted; once the scene has been cleared for a load (when the objects that
    // carry it are few and known) its list is made, and from then on objects join and leave it as they are
    // created, renamed and removed. The lists stay, empty or not, for the loads to come.
    void addObject(GameObject& object);
    void rename(GameObject& object, std::string_view previousName);
    // The objects named `name`, or null while the name has no list yet.
    const std::vector<GameObject*>* named(std::string_view name) const;
    // Notes a name asked for; it gets its list at the next completeNameLists.
    void noteName(std::string_view name);
    // Makes the lists of the names noted since the last call; `remaining` are all the scene's objects, few just
    // after a clear.
    void completeNameLists(const std::vector<GameObject*>& remaining);

    // Visits every listed component whose type is T or derives from T, as visit(asT, asComponent).
    template <class T, class F>
    void forEachOfType(F&& visit) const;
    // The listed objects that carry `tag` (empty for the default tag, which is not listed).
    const std::vector<GameObject*>& withTag(std::string_view tag) const;

    // Scene order: roots in order, each object before its children, children in order; an object's components
    // follow the object in their order, interleaved with its children by position (the n-th component before the
    // subtree of the n-th child). True when `a` comes before `b`.
    static bool comesBefore(const GameObject& a, const GameObject& b);
    static bool comesBefore(const Component& a, const Component& b);
    // An object's or a component's place in scene order, worked out once for many comparisons.
    struct Place {
        const GameObject* object;
        std::size_t depth;                          // objects from the root down to `object`, both included
        std::optional<std::size_t> componentIndex;  // for a component, its index among the object's
    };
    static Place placeOf(const GameObject& object);
    static Place placeOf(const Component& component);
    static bool comesBefore(const Place& a, const Place& b);
    // The second of each pair, in the scene order of the first (an object or a component).
    template <class Item, class T>
    static std::vector<T*> inSceneOrder(std::vector<std::pair<const Item*, T*>> found);

private:
    // The components of one concrete type.
    struct Bucket {
        std::vector<Component*> members;
    };
    // The buckets whose type derives from one looked-up type, as far as they have been checked.
    struct TypeMatches {
        std::vector<const Bucket*> matching;
        std::vector<const Bucket*> undecided;  // empty when checked: nothing to test the type on yet
        std::size_t bucketsSeen = 0;           // buckets_ before this index were sorted into the lists above
    };

    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    struct NameList {
        std::vector<GameObject*> objects;
        bool complete = false;  // false while only noted: objects do not join it yet
    };
    using NameLists = std::unordered_map<std::string, NameList, StringHash, std::equal_to<>>;

    void list(GameObject& object);
    void unlist(GameObject& object, std::string_view tag);
    // The list of `name` when it is made; a mask of the listed names' lengths turns most names away unhashed.
    std::vector<GameObject*>* namedList(std::string_view name);
    static uint64_t lengthBit(std::string_view name) { return uint64_t{1} << (name.size() % 64); }
    void unlistName(GameObject& object, std::string_view name);
    template <class T>
    const std::vector<const Bucket*>& bucketsOf() const;
    template <class T>
    static bool holdsType(const Bucket& bucket);

    // Types are keyed by address (their type_info, or componentTypeKey of the looked-up type): hashing a pointer
    // costs next to nothing, where hashing a type_index hashes the type's whole name at every attach and look-up.
    std::vector<std::unique_ptr<Bucket>> buckets_;  // in the order their types first appeared
    std::unordered_map<const std::type_info*, Bucket*> bucketOfType_;
    mutable std::unordered_map<const void*, TypeMatches> matchesOf_;
    std::map<std::string, std::vector<GameObject*>, std::less<>> tagged_;
    NameLists named_;
    uint64_t namedLengths_ = 0;
};

template <class T>
bool SceneIndex::holdsType(const Bucket& bucket) {
    return componentCast<T>(bucket.members.front()) != nullptr;
}

template <class T>
const std::vector<const SceneIndex::Bucket*>& SceneIndex::bucketsOf() const {
    TypeMatches& matches = matchesOf_[&componentTypeKey<T>];
    std::erase_if(matches.undecided, [&matches](const Bucket* bucket) {
        if (bucket->members.empty()) return false;
        if (holdsType<T>(*bucket)) matches.matching.push_back(bucket);
        return true;
    });
    for (; matches.bucketsSeen < buckets_.size(); ++matches.bucketsSeen) {
        const Bucket& bucket = *buckets_[matches.bucketsSeen];
        if (bucket.members.empty())
            matches.undecided.push_back(&bucket);
        else if (holdsType<T>(bucket))
            matches.matching.push_back(&bucket);
    }
    return matches.matching;
}

template <class Item, class T>
std::vector<T*> SceneIndex::inSceneOrder(std::vector<std::pair<const Item*, T*>> found) {
    std::vector<std::pair<Place, T*>> placed;
    placed.reserve(found.size());
    for (const auto& [item, result] : found) placed.emplace_back(placeOf(*item), result);
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return comesBefore(a.first, b.first); });
    std::vector<T*> ordered;
    ordered.reserve(placed.size());
    for (const auto& entry : placed) ordered.push_back(entry.second);
    return ordered;
}

template <class T, class F>
void SceneIndex::forEachOfType(F&& visit) const {
    for (const Bucket* bucket : bucketsOf<T>())
        for (Component* member : bucket->members) visit(*componentCast<T>(member), *member);
}

}  // namespace host
