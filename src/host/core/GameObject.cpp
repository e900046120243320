/*
 * Implements a node of the scene tree: lookup by name and path, moves between parents, and reports
 * of changes to the scene. An object is owned by its parent's child list or by the scene's root
 * list, and parent_ is a plain back pointer that has to change together with that ownership.
 * Setters write the new value first and then hand the scene the previous one to compare with.
 */
#include "host/core/GameObject.h"

#include <algorithm>
#include <utility>

#include "host/core/Scene.h"

namespace host {

GameObject::GameObject(Scene& scene, std::string name)
    : HandleOwner(scene.handles()), scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Components before children, so that a component never outlives the objects it sits on.
    components_.clear();
    children_.clear();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    // Taken before the flag changes, since the scene compares activity in the hierarchy: under an
    // inactive parent both values are false and no hook runs.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    scene_->onActiveChanged(*this, wasActive);
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

GameObject* childOf(const Ref<GameObject>& parent, std::string_view name) {
    return parent ? parent->findChild(name) : nullptr;
}

GameObject* GameObject::find(std::string_view path) const {
    const GameObject* current = this;
    while (current && !path.empty()) {
        // For "a/b" the first turn looks up "a" and leaves "b"; the second finds no slash, takes
        // all of "b" and empties the path, which ends the loop. An empty path gives this object
        // itself.
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        current = current->findChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

void GameObject::setName(std::string name) {
    const std::string previous = std::exchange(name_, std::move(name));
    scene_->onNameChanged(*this, previous);
}

void GameObject::setTag(std::string tag) {
    const std::string previous = std::exchange(tag_, std::move(tag));
    scene_->onTagChanged(*this, previous);
}

// Siblings only move when one is added, removed or moved, so the last place found is checked first.
std::size_t GameObject::siblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots();
    if (siblingHint_ < siblings.size() && siblings[siblingHint_].get() == this) return siblingHint_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) {
            siblingHint_ = i;
            return i;
        }
    return 0;
}

bool GameObject::isDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

void GameObject::setParent(GameObject* newParent, bool keepWorldPose) {
    // Moving an object below itself would close a cycle and cut the subtree off from the roots, so
    // such a parent is refused.
    if (newParent == parent_ || newParent == this || (newParent && newParent->isDescendantOf(*this))) return;
    // The world pose is read while it still follows from the old parent.
    const Vec3 worldPosition = transform_.position();
    const Quat worldRotation = transform_.rotation();
    const bool wasActive = activeInHierarchy();
    // This is the sole ownership until one of the lists below takes it; dropping it would delete
    // this object.
    std::unique_ptr<GameObject> self = scene_->detach(*this);
    parent_ = newParent;
    transform_.parentChanged();
    if (newParent) {
        newParent->children_.push_back(std::move(self));
    } else {
        scene_->roots_.push_back(std::move(self));
    }
    if (keepWorldPose) {
        transform_.setPosition(worldPosition);
        transform_.setRotation(worldRotation);
    }
    if (wasActive != activeInHierarchy()) scene_->onActiveChanged(*this, wasActive);
}

Component& GameObject::attach(std::unique_ptr<Component> component) {
    // Back pointer and handle are set before the scene is told, because onComponentAttached may
    // run OnCreated at once.
    component->gameObject_ = this;
    component->joinTable(scene_->handles());
    Component& attached = *component;
    components_.push_back(std::move(component));
    scene_->onComponentAttached(attached);
    return attached;
}

}  // namespace host
