/*
 * Runs the life of a scene's objects and components: it creates and copies trees, fires hooks as
 * activity changes, drives the per-frame stages and removes what was destroyed. Tree-wide work
 * that calls hooks goes over a snapshot of handles and resolves each one again, because a hook may
 * remove or deactivate objects still to come. While building_ is set, components are attached and
 * indexed without hooks, and activateTree makes up for that later. Calls to destroy only queue;
 * removeDestroyed does the removal, whereas destroyNow acts at once.
 */
#include "host/core/Scene.h"

#include <algorithm>

#include "host/core/CloneContext.h"
#include "host/core/Engine.h"

namespace host {
namespace {

constexpr std::size_t firstChildrenRoom = 4;

void collectTreeHandles(GameObject& top, bool activeOnly, std::vector<Handle>& handles) {
    handles.push_back(top.handle());
    for (std::size_t i = 0; i < top.childCount(); ++i) {
        GameObject& c = top.child(i);
        if (!activeOnly || c.activeSelf()) collectTreeHandles(c, activeOnly, handles);
    }
}

// The first object named `name` in scene order from `top` down, through active objects only.
GameObject* firstActiveNamedBelow(GameObject& top, std::string_view name) {
    // Nothing below an inactive object is active in the hierarchy, so the whole branch is skipped.
    // This holds only when the walk begins at a root.
    if (!top.activeSelf()) return nullptr;
    if (top.name() == name) return &top;
    for (std::size_t i = 0; i < top.childCount(); ++i)
        if (GameObject* found = firstActiveNamedBelow(top.child(i), name)) return found;
    return nullptr;
}

// Handles of an object and its descendants in scene order; `activeOnly` follows active children only.
std::vector<Handle> treeHandles(GameObject& top, bool activeOnly) {
    std::vector<Handle> handles;
    collectTreeHandles(top, activeOnly, handles);
    return handles;
}

}  // namespace

Scene::Scene(Engine& engine)
    : engine_(&engine), handles_(&engine.handles()), routines_(engine.handles()), delayedCalls_(engine.handles()) {}

// The cast is unchecked, so the caller must know that the handle belongs to a component; this is
// why objects and components wait in separate destroy queues.
Component* Scene::asComponent(Handle h) const { return static_cast<Component*>(handles_->resolve(h)); }
GameObject* Scene::asObject(Handle h) const { return static_cast<GameObject*>(handles_->resolve(h)); }

Scene::~Scene() {
    // Objects go before the schedulers, whose routines may refer to them.
    roots_.clear();
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& created = *object;
    object->parent_ = parent;
    auto& siblings = parent ? parent->children_ : roots_;
    // Most parents get a few children: room for them at the first saves the growth steps of one, two and four.
    if (siblings.capacity() == 0) siblings.reserve(firstChildrenRoom);
    // The size before the push is the index the object gets, so the first siblingIndex call finds
    // it without a search.
    object->siblingHint_ = siblings.size();
    siblings.push_back(std::move(object));
    index_.addObject(created);
    return created;
}

GameObject& Scene::instantiate(const GameObject& source, GameObject* parent) {
    GameObject& copy = copyWithoutHooks(source, parent);
    // During building, and so also inside another copy, the hooks are left to whoever ends the
    // building.
    if (!building_) activateTree(copy);
    return copy;
}

GameObject& Scene::instantiate(const GameObject& source, Vec3 position, Quat rotation, GameObject* parent) {
    // Placed before its hooks run, so that created-hooks see the final pose.
    GameObject& copy = copyWithoutHooks(source, parent);
    copy.transform().setPosition(position);
    copy.transform().setRotation(rotation);
    if (!building_) activateTree(copy);
    return copy;
}

GameObject& Scene::copyWithoutHooks(const GameObject& source, GameObject* parent) {
    CloneContext context(*handles_);
    // The earlier value is put back rather than false, so that a copy made while the scene is
    // being built does not switch hooks on too soon.
    const bool wasBuilding = building_;
    building_ = true;
    GameObject& copy = copyTree(source, parent, context);
    building_ = wasBuilding;
    // Done after the whole tree is copied, because a Ref in an early object may point at one that
    // is copied later.
    context.retargetCopiedRefs();
    return copy;
}

void Scene::activateTree(GameObject& top) {
    const std::vector<Handle> tree = treeHandles(top, true);
    for (Handle h : tree) {
        GameObject* o = asObject(h);
        // An earlier hook may have removed this object or switched it or an ancestor off.
        if (!o || !o->activeInHierarchy()) continue;
        // The size is read on each turn and components are reached by index, since OnCreated may
        // add components to this same object.
        for (std::size_t i = 0; i < o->components_.size(); ++i) activateComponent(*o->components_[i]);
    }
}

GameObject& Scene::copyTree(const GameObject& source, GameObject* parent, CloneContext& context,
                            const GameObject* topCopy) {
    GameObject& copy = createObject(source.name_, parent);
    // When an object is copied to a place inside itself, the new copy shows up among the children
    // being walked. Copying A, which has child B, under A makes A's children B and the copy;
    // skipping the top copy below keeps the recursion from copying itself without end.
    if (!topCopy) topCopy = &copy;
    copy.setTag(source.tag_);
    copy.layer_ = source.layer_;
    // Written directly, not through setActive, as no hooks are to run for a copy in the making.
    copy.activeSelf_ = source.activeSelf_;
    copy.transform_.setLocalPosition(source.transform_.localPosition());
    copy.transform_.setLocalRotation(source.transform_.localRotation());
    copy.transform_.setLocalScale(source.transform_.localScale());
    // Each source handle is paired with its copy's handle, which is what retargeting the copied
    // Refs relies on.
    context.mapHandle(source.handle(), copy.handle());
    for (const auto& c : source.components_) {
        if (c->pendingDestroy_) continue;
        const Component& cloned = copy.attach(c->clone());
        context.mapHandle(c->handle(), cloned.handle());
    }
    for (const auto& child : source.children_)
        if (child.get() != topCopy) copyTree(*child, &copy, context, topCopy);
    return copy;
}

void Scene::destroy(GameObject& object, float delaySeconds) {
    if (delaySeconds > 0.0f) {
        // At time 10 a delay of 2.5 falls due at 12.5. The object is not marked as pending until
        // then, and a handle is kept because it may be gone sooner by another way.
        timedDestroys_.push_back({object.handle(), engine_->time().time + delaySeconds});
        return;
    }
    // The flag keeps an object from entering the queue twice.
    if (object.pendingDestroy_) return;
    object.pendingDestroy_ = true;
    destroyQueue_.push_back(object.handle());
}

void Scene::destroy(Component& component) {
    if (component.pendingDestroy_) return;
    // From here on getComponent passes the component over, although it exists until
    // removeDestroyed reaches it.
    component.pendingDestroy_ = true;
    componentDestroyQueue_.push_back(component.handle());
}

// Hooks run and the object is deleted before this returns, so the caller's reference must not be
// used afterwards.
void Scene::destroyNow(GameObject& object) { removeObject(object); }

GameObject* Scene::find(std::string_view nameOrPath) const {
    const std::size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        const std::string_view rootName = nameOrPath.substr(0, slash);
        // For "a/b/c" the roots named "a" are each asked for "b/c". Several roots may share a
        // name, so the search goes on when one lacks the path or leads to an inactive object.
        for (const auto& r : roots_) {
            if (r->name_ != rootName || !r->activeSelf_) continue;
            GameObject* found = r->find(nameOrPath.substr(slash + 1));
            if (found && found->activeInHierarchy()) return found;
        }
        return nullptr;
    }
    return firstActiveNamed(nameOrPath);
}

GameObject* Scene::firstActiveNamed(std::string_view name) const {
    const std::vector<GameObject*>* carriers = index_.named(name);
    // With no list for this name, the name is noted in the index and the tree is walked instead.
    if (!carriers) {
        index_.noteName(name);
        for (const auto& r : roots_)
            if (GameObject* found = firstActiveNamedBelow(*r, name)) return found;
        return nullptr;
    }
    // The list is not taken to be in scene order, so one pass keeps the earliest active object
    // without sorting.
    GameObject* first = nullptr;
    for (GameObject* o : *carriers)
        if (o->activeInHierarchy() && (!first || SceneIndex::comesBefore(*o, *first))) first = o;
    return first;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    if (tag == SceneIndex::defaultTag) {
        forEachObject(
            [&](GameObject& o) {
                // The visitor cannot end the walk, so the test on `found` is what preserves the
                // first match.
                if (!found && o.tag_ == tag) found = &o;
            },
            false);
        return found;
    }
    for (GameObject* o : findAllWithTag(tag)) return o;
    return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    if (tag == SceneIndex::defaultTag) {
        forEachObject(
            [&](GameObject& o) {
                if (o.tag_ == tag) found.push_back(&o);
            },
            false);
        return found;
    }
    std::vector<std::pair<const GameObject*, GameObject*>> active;
    // Inactive objects are dropped before ordering, so only the ones returned are sorted.
    for (GameObject* o : index_.withTag(tag))
        if (o->activeInHierarchy()) active.emplace_back(o, o);
    return SceneIndex::inSceneOrder(std::move(active));
}

bool Scene::isFoundByType(const Component& component) {
    // The two flags are tested before activeInHierarchy, which has to climb the ancestors.
    return !component.pendingDestroy_ && component.enabled_ && component.gameObject().activeInHierarchy();
}

std::size_t Scene::objectCount() const {
    std::size_t count = 0;
    forEachObject([&count](GameObject&) { ++count; });
    return count;
}

void Scene::finishBuilding() {
    // Cleared before any hook runs, so that objects and components which hooks create are
    // activated on the spot; the snapshot of roots below need not include them.
    building_ = false;
    std::vector<Handle> rootHandles;
    for (const auto& r : roots_) rootHandles.push_back(r->handle());
    for (Handle h : rootHandles)
        if (GameObject* r = asObject(h)) activateTree(*r);
}

void Scene::onComponentAttached(Component& component) {
    // Indexed before activation, so the component is already listed when its OnCreated runs.
    index_.addComponent(component);
    if (!building_ && component.gameObject().activeInHierarchy()) activateComponent(component);
}

void Scene::onActiveChanged(GameObject& object, bool wasActiveInHierarchy) {
    const bool nowActive = object.activeInHierarchy();
    // Switching an object on under an inactive parent leaves it inactive in the hierarchy, so
    // nothing has changed for its components.
    if (building_ || nowActive == wasActiveInHierarchy) return;
    // Children whose own flag is off were inactive before and stay so, hence their branches are
    // left out.
    const std::vector<Handle> tree = treeHandles(object, true);
    for (Handle h : tree) {
        GameObject* o = asObject(h);
        if (!o || o->activeInHierarchy() != nowActive) continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (nowActive) {
                activateComponent(c);
            } else {
                routines_.stopAllOf(c.handle());  // a deactivated object's routines end
                deactivateComponent(c);
            }
        }
    }
}

void Scene::onTagChanged(GameObject& object, std::string_view previousTag) { index_.retag(object, previousTag); }

void Scene::onNameChanged(GameObject& object, std::string_view previousName) { index_.rename(object, previousName); }

void Scene::onEnabledChanged(Component& component) {
    // A component not yet created needs nothing here, because activateComponent reads enabled_
    // when its time comes. Disabling does not stop the component's routines on this path, unlike
    // deactivating its object.
    if (building_ || !component.created_) return;
    if (component.enabled_) {
        activateComponent(component);
    } else {
        deactivateComponent(component);
    }
}

void Scene::activateComponent(Component& c) {
    if (c.pendingDestroy_) return;
    if (!c.created_) {
        // Set before the hook, so that a nested activation does not create the component twice.
        // The order is given once and kept, which puts a component back in its old place in the
        // hook lists when it is enabled again.
        c.created_ = true;
        c.order_ = nextOrder_++;
        c.OnCreated();
    }
    // Checked after OnCreated, which may have disabled the component or deactivated its object.
    if (c.isLive_ || !c.enabled_ || !c.gameObject().activeInHierarchy()) return;
    c.isLive_ = true;
    c.OnEnabled();
    // OnEnabled may have switched the component off again; adding it now would leave a component
    // that is not live in the hook lists.
    if (!c.isLive_) return;
    if (c.started_) {
        addToHookLists(c);
    } else {
        waitingFirstFrame_.push_back(c.handle());
    }
}

void Scene::deactivateComponent(Component& c) {
    if (!c.isLive_) return;
    c.isLive_ = false;
    // A component that has not started is in no hook list. Its handle may remain in
    // waitingFirstFrame_, where runFirstFrames passes it over for not being live.
    if (c.started_) removeFromHookLists(c);
    c.OnDisabled();
}

void Scene::addToHookLists(Component& c) {
    // The mask has to be the same at removal as it was here, or an entry would stay behind in a
    // list.
    const uint32_t mask = c.hookMask();
    if (mask & UpdateHook) updates_.add(&c, c.order_);
    if (mask & LateUpdateHook) lateUpdates_.add(&c, c.order_);
    if (mask & PhysicsStepHook) physicsSteps_.add(&c, c.order_);
    if (mask & DrawUIHook) drawUI_.add(&c, c.order_);
}

void Scene::removeFromHookLists(Component& c) {
    const uint32_t mask = c.hookMask();
    if (mask & UpdateHook) updates_.remove(&c, c.order_);
    if (mask & LateUpdateHook) lateUpdates_.remove(&c, c.order_);
    if (mask & PhysicsStepHook) physicsSteps_.remove(&c, c.order_);
    if (mask & DrawUIHook) drawUI_.remove(&c, c.order_);
}

void Scene::runPhysicsStepHooks() {
    physicsSteps_.forEach([](Component& c) { c.OnPhysicsStep(); });
}

void Scene::runFirstFrames() {
    // Components that become ready during this stage have their first frame in the next one.
    const std::vector<Handle> waiting = std::move(waitingFirstFrame_);
    waitingFirstFrame_.clear();
    for (Handle h : waiting) {
        Component* c = asComponent(h);
        // A component disabled and enabled again before its first frame is queued twice; started_
        // makes the second entry do nothing.
        if (!c || !c->isLive_ || c->started_) continue;
        c->started_ = true;
        c->OnFirstFrame();
        if (c->isLive_) addToHookLists(*c);
    }
}

void Scene::runUpdates() {
    updates_.forEach([](Component& c) { c.OnUpdate(); });
}

void Scene::runDelayedCallsAndRoutines() {
    const FrameTime& t = engine_->time();
    delayedCalls_.runDue(t.time, t.frameCount);
    routines_.resumeTimed(t.time, t.frameCount);
}

void Scene::runLateUpdates() {
    lateUpdates_.forEach([](Component& c) { c.OnLateUpdate(); });
}

void Scene::runDrawUI() {
    drawUI_.forEach([](Component& c) { c.OnDrawUI(); });
}

void Scene::runEndOfFrameRoutines() {
    const FrameTime& t = engine_->time();
    routines_.resumeEndOfFrame(t.time, t.frameCount);
}

std::size_t Scene::removeDestroyed() {
    const double now = engine_->time().time;
    for (auto it = timedDestroys_.begin(); it != timedDestroys_.end();) {
        if (now + FrameTime::dueTolerance >= it->dueTime) {
            // A timed object joins the ordinary queue here and is removed in this same call. If it
            // is already gone, only the timer is dropped.
            if (GameObject* o = asObject(it->object)) destroy(*o);
            it = timedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    std::size_t removed = 0;
    // Hooks run during removal may destroy more; keep going until nothing is waiting.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // The batch is moved out first, so that hooks can queue more without disturbing the loop;
        // the outer loop then picks those up.
        const std::vector<Handle> components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (Handle h : components) {
            Component* c = asComponent(h);
            if (!c) continue;
            // Hook lists and routines let go of the component before OnDestroyed, and the index
            // before the erase below deletes it.
            deactivateComponent(*c);
            routines_.stopAllOf(c->handle());
            if (c->created_) c->OnDestroyed();
            index_.removeComponent(*c);
            auto& list = c->gameObject().components_;
            list.erase(std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }));
        }
        const std::vector<Handle> objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (Handle h : objects) {
            // An object already deleted along with an ancestor resolves to null and is not
            // counted, so the result counts removals, not every descendant.
            if (GameObject* o = asObject(h)) {
                removeObject(*o);
                ++removed;
            }
        }
    }
    return removed;
}

void Scene::removeObject(GameObject& object) {
    // Inactive descendants are included, since they are deleted too.
    const std::vector<Handle> tree = treeHandles(object, false);
    for (Handle h : tree) {
        GameObject* o = asObject(h);
        if (!o) continue;
        o->pendingDestroy_ = true;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            routines_.stopAllOf(c.handle());
            deactivateComponent(c);
        }
    }
    // A second pass, so that OnDestroyed runs only after the components of the whole snapshot have
    // been deactivated. Components that were never created get no OnDestroyed.
    for (Handle h : tree) {
        GameObject* o = asObject(h);
        if (!o) continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.created_ && !c.pendingDestroy_) {
                c.pendingDestroy_ = true;
                c.OnDestroyed();
            }
        }
    }
    if (GameObject* top = asObject(object.handle())) {
        // The index lists objects by plain pointer, so each one leaves it while still alive.
        top->forEachInTree([this](GameObject& o) { index_.removeObject(o); });
        detach(*top);  // the subtree is deleted here
    }
}

// Takes the object out of its sibling list and hands its ownership to the caller: setParent puts
// it into another list, while removeObject lets it go and so deletes the subtree. The object must
// be in the list that its parent_ implies.
std::unique_ptr<GameObject> Scene::detach(GameObject& object) {
    auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
    const auto at = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &object; });
    std::unique_ptr<GameObject> owned = std::move(*at);
    siblings.erase(at);
    object.parent_ = nullptr;
    return owned;
}

void Scene::clearForLoad() {
    // Calling destroy only queues, so roots_ does not change under this loop.
    for (const auto& r : roots_)
        if (!r->keptAcrossLoads_) destroy(*r);
    timedDestroys_.clear();
    removeDestroyed();
    // Gathered after the removal, so that the index is handed only objects that still exist.
    std::vector<GameObject*> kept;
    forEachObject([&kept](GameObject& o) { kept.push_back(&o); });
    index_.completeNameLists(kept);
}

}  // namespace host
