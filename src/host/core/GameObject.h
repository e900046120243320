#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/core/Component.h"
#include "host/core/HandleOwner.h"
#include "host/core/Transform.h"

namespace host {

class Scene;

// A node of the scene: name, tag, layer, active flag, parent and ordered children, transform, components.
class GameObject final : public HandleOwner {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    Scene& scene() const { return *scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    bool isPendingDestroy() const { return pendingDestroy_; }
    // Kept when another scene is loaded (only for objects without a parent).
    void keepAcrossLoads() { keptAcrossLoads_ = true; }
    bool keptAcrossLoads() const { return keptAcrossLoads_; }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    GameObject& root();
    std::size_t childCount() const { return children_.size(); }
    GameObject& child(std::size_t index) const { return *children_.at(index); }
    // Direct child by name (inactive ones included), or null.
    GameObject* findChild(std::string_view name) const;
    // Descendant by a path of child names "a/b/c" (inactive ones included), or null.
    GameObject* find(std::string_view path) const;
    std::size_t siblingIndex() const;
    bool isDescendantOf(const GameObject& ancestor) const;
    // Moves this object under `newParent` (null: to the scene root), keeping its world pose if asked.
    void setParent(GameObject* newParent, bool keepWorldPose = true);

    // Components.
    template <class T, class... Args>
    T& addComponent(Args&&... args);
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    // This object first, then its ancestors nearest first.
    template <class T>
    T* getComponentInParent() const;
    // This object and its descendants in scene order; active ones only unless asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Visits this object and its descendants in scene order (depth first, children in order).
    template <class F>
    void forEachInTree(F&& visit, bool includeInactive = true);

private:
    friend class Scene;
    friend class SceneIndex;

    Component& attach(std::unique_ptr<Component> component);
    // The first T on this object or below, in scene order, through active children only unless asked; this
    // object's own activity is the caller's to check.
    template <class T>
    T* firstInTree(bool includeInactive) const;

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool pendingDestroy_ = false;
    bool keptAcrossLoads_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
    std::size_t tagSlot_ = 0;              // place in the scene index's list of its tag
    std::size_t nameSlot_ = 0;             // place in the scene index's list of its name, if it is listed
    mutable std::size_t siblingHint_ = 0;  // where siblingIndex found this object last
};

// The child named `name` of an object that may be missing; null when the object or the child is.
GameObject* childOf(const Ref<GameObject>& parent, std::string_view name);

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from host::Component");
    return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_)
        if (auto* typed = componentCast<T>(c.get()); typed && !c->pendingDestroy_) return typed;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
        if (auto* typed = componentCast<T>(c.get()); typed && !c->pendingDestroy_) found.push_back(typed);
    return found;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* found = o->getComponent<T>()) return found;
    return nullptr;
}

template <class F>
void GameObject::forEachInTree(F&& visit, bool includeInactive) {
    if (!includeInactive && !activeSelf_) return;
    visit(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->forEachInTree(visit, includeInactive);
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    return firstInTree<T>(includeInactive);
}

template <class T>
T* GameObject::firstInTree(bool includeInactive) const {
    if (T* own = getComponent<T>()) return own;
    for (const auto& c : children_)
        if (includeInactive || c->activeSelf_)
            if (T* found = c->firstInTree<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy()) return found;
    const_cast<GameObject*>(this)->forEachInTree(
        [&found](GameObject& o) {
            for (const auto& c : o.components_)
                if (auto* typed = componentCast<T>(c.get()); typed && !c->pendingDestroy_) found.push_back(typed);
        },
        includeInactive);
    return found;
}

}  // namespace host
