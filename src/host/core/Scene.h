#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/Quat.h"
#include "common/Vec3.h"
#include "host/core/DelayedCalls.h"
#include "host/core/GameObject.h"
#include "host/core/HookList.h"
#include "host/core/RoutineScheduler.h"
#include "host/core/SceneIndex.h"

namespace host {

class Engine;

// Owns the scene objects of the running scene (and those kept across loads), runs their hooks in
// update order and removes destroyed objects at the end of the frame.
class Scene {
public:
    explicit Scene(Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return *engine_; }
    HandleTable& handles() const { return *handles_; }

    // Creates an object, at the root or under `parent`.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // Copies a template (any object, active or not) with its whole hierarchy and components; references
    // inside the copied hierarchy point into the copy. The copy's created-hooks run at once.
    GameObject& instantiate(const GameObject& source, GameObject* parent = nullptr);
    GameObject& instantiate(const GameObject& source, Vec3 position, Quat rotation, GameObject* parent = nullptr);

    // Destroys at the end of this frame, or once `delaySeconds` of scaled time have passed.
    void destroy(GameObject& object, float delaySeconds = 0.0f);
    void destroy(Component& component);
    // Removes at once; not for an object whose hook is running.
    void destroyNow(GameObject& object);

    // Look-ups. Names and tags consider active objects only; paths below an object include inactive ones. A
    // look-up by tag or type finds its candidates in the scene index (its cost follows their number, not the
    // scene's size) and gives them in scene order.
    GameObject* find(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType() const;
    // The first of those for which `accepts` holds, found without gathering them all.
    template <class T, class Accepts>
    T* findObjectOfType(Accepts&& accepts) const;
    template <class T>
    std::vector<T*> findObjectsOfType() const;

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    std::size_t objectCount() const;
    template <class F>
    void forEachObject(F&& visit, bool includeInactive = true) const;
    // Visits every component of type T or derived from it, on active objects or not, enabled or not, except those
    // being removed, in no particular order; from the scene index, so cheap enough for a front end to gather
    // from each frame.
    template <class T, class F>
    void forEachComponentOfType(F&& visit) const;

    // While building, hooks wait; finishBuilding runs the created- and enabled-hooks in scene order.
    void beginBuilding() { building_ = true; }
    void finishBuilding();
    bool isBuilding() const { return building_; }

    // Frame stages, called by the engine in the frame order.
    void runPhysicsStepHooks();
    void runFirstFrames();
    void runUpdates();
    void runDelayedCallsAndRoutines();
    void runLateUpdates();
    void runDrawUI();
    void runEndOfFrameRoutines();
    // Removes objects whose destruction has fallen due; returns how many were removed.
    std::size_t removeDestroyed();
    // Removes every object not kept across loads.
    void clearForLoad();

    RoutineScheduler& routines() { return routines_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }

    // Called by GameObject and Component when their state changes.
    void onComponentAttached(Component& component);
    void onActiveChanged(GameObject& object, bool wasActiveInHierarchy);
    void onEnabledChanged(Component& component);
    void onTagChanged(GameObject& object, std::string_view previousTag);
    void onNameChanged(GameObject& object, std::string_view previousName);

private:
    friend class GameObject;

    // A component that the look-ups by type report: enabled, not being destroyed, on an active object.
    static bool isFoundByType(const Component& component);
    // The first active object named `name` in scene order: from the objects so named once the name has its list,
    // by a walk through the active objects before.
    GameObject* firstActiveNamed(std::string_view name) const;
    Component* asComponent(Handle h) const;
    GameObject* asObject(Handle h) const;
    void activateComponent(Component& component);
    void deactivateComponent(Component& component);
    void addToHookLists(Component& component);
    void removeFromHookLists(Component& component);
    void removeObject(GameObject& object);
    GameObject& copyWithoutHooks(const GameObject& source, GameObject* parent);
    // Copies `source` and its tree below `parent`; `topCopy` is the copy being made, left out where it lands inside
    // `source`'s own tree (null for the top call).
    GameObject& copyTree(const GameObject& source, GameObject* parent, class CloneContext& context,
                         const GameObject* topCopy = nullptr);
    void activateTree(GameObject& top);
    std::unique_ptr<GameObject> detach(GameObject& object);

    struct TimedDestroy {
        Handle object;
        double dueTime;
    };

    Engine* engine_;
    HandleTable* handles_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    bool building_ = false;
    uint64_t nextOrder_ = 1;
    HookList updates_, lateUpdates_, physicsSteps_, drawUI_;
    std::vector<Handle> waitingFirstFrame_;
    std::vector<Handle> destroyQueue_;
    std::vector<Handle> componentDestroyQueue_;
    std::vector<TimedDestroy> timedDestroys_;
    RoutineScheduler routines_;
    DelayedCalls delayedCalls_;
    mutable SceneIndex index_;  // a look-up by name starts listing that name
};

template <class F>
void Scene::forEachObject(F&& visit, bool includeInactive) const {
    for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->forEachInTree(visit, includeInactive);
}

template <class T, class F>
void Scene::forEachComponentOfType(F&& visit) const {
    index_.forEachOfType<T>([&visit](T& candidate, const Component& component) {
        if (!component.pendingDestroy_) visit(candidate);
    });
}

template <class T>
T* Scene::findObjectOfType() const {
    return findObjectOfType<T>([](const T&) { return true; });
}

template <class T, class Accepts>
T* Scene::findObjectOfType(Accepts&& accepts) const {
    T* first = nullptr;
    const Component* firstComponent = nullptr;
    index_.forEachOfType<T>([&](T& candidate, const Component& component) {
        if (!isFoundByType(component) || !accepts(std::as_const(candidate))) return;
        if (!first || SceneIndex::comesBefore(component, *firstComponent)) {
            first = &candidate;
            firstComponent = &component;
        }
    });
    return first;
}

template <class T>
std::vector<T*> Scene::findObjectsOfType() const {
    std::vector<std::pair<const Component*, T*>> found;
    index_.forEachOfType<T>([&found](T& candidate, const Component& component) {
        if (isFoundByType(component)) found.emplace_back(&component, &candidate);
    });
    return SceneIndex::inSceneOrder(std::move(found));
}

}  // namespace host
