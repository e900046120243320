#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "host/core/BodyMarker.h"
#include "host/core/HandleOwner.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"

namespace host {

class Collider;
class Engine;
class GameObject;
class Scene;
class Transform;
struct FrameTime;

// Which per-frame hooks a component type overrides; the scene only calls those. ContactHook stands for any of the
// contact messages, which the physics only sends to components that take them. BodyMark is no hook: the class
// derives from BodyMarker, so its object is a body.
enum HookBit : uint32_t {
    UpdateHook = 1u << 0,
    LateUpdateHook = 1u << 1,
    PhysicsStepHook = 1u << 2,
    DrawUIHook = 1u << 3,
    ContactHook = 1u << 4,
    BodyMark = 1u << 5,
};

// Identity of a component class for the fast type tests of asType: the address of this variable, one per class.
template <class T>
inline constexpr char componentTypeKey = 0;

// Base of every component. Lifecycle hooks, in the order a component meets them:
// OnCreated (once, when its object is first active), OnEnabled / OnDisabled (each time it becomes active
// and enabled, or stops being so), OnFirstFrame (once, at the first frame it is active and enabled),
// then every frame OnPhysicsStep (per fixed step), OnUpdate, OnLateUpdate, OnDrawUI, and OnDestroyed.
// Derive through ComponentOf<T>, which supplies copying and the hook mask; keep hook overrides public.
class Component : public HandleOwner {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;
    Engine& engine() const;
    const FrameTime& time() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Set once the component is to be removed at the end of the frame; look-ups skip it from then on.
    bool isPendingDestroy() const { return pendingDestroy_; }

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnFirstFrame() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnPhysicsStep() {}
    virtual void OnDrawUI() {}
    virtual void OnDestroyed() {}
    // Contact messages from the physics step; `other` is the other collider of the pair.
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnCollisionEnter(Collider& other) { (void)other; }

    // Starts a timed routine owned by this component; it runs at once up to its first wait.
    uint64_t startRoutine(Routine routine);
    void stopRoutine(uint64_t id);
    void stopAllRoutines();

    // Runs one of this component's own operations once, after `seconds` of scaled time.
    template <class T>
    void invoke(void (T::*operation)(), float seconds) {
        T* self = static_cast<T*>(this);
        scheduleDelayedCall(
            operationKey(operation), [self, operation] { (self->*operation)(); }, seconds);
    }
    template <class T>
    bool isInvoking(void (T::*operation)()) const {
        return hasDelayedCall(operationKey(operation));
    }
    template <class T>
    void cancelInvoke(void (T::*operation)()) {
        cancelDelayedCalls(operationKey(operation));
    }
    void cancelAllInvokes();

    virtual std::unique_ptr<Component> clone() const = 0;
    virtual uint32_t hookMask() const = 0;
    // This component as the class whose componentTypeKey is `typeKey` (the pointer converted to that class), or
    // null. ComponentOf answers for its own class and asks its base, comparing addresses only, where dynamic_cast
    // compares type names; see componentCast.
    virtual void* asType(const void* typeKey) { return typeKey == &componentTypeKey<Component> ? this : nullptr; }

protected:
    Component() = default;
    Component(const Component& other);

private:
    friend class GameObject;
    friend class Scene;
    friend class SceneIndex;

    template <class M>
    static std::string operationKey(M operation) {
        return std::string(reinterpret_cast<const char*>(&operation), sizeof(operation));
    }
    void scheduleDelayedCall(std::string key, std::function<void()> call, float seconds);
    bool hasDelayedCall(const std::string& key) const;
    void cancelDelayedCalls(const std::string& key);

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;  // OnCreated has run
    bool isLive_ = false;   // OnEnabled has run without a matching OnDisabled
    bool started_ = false;  // OnFirstFrame has run
    bool pendingDestroy_ = false;
    uint64_t order_ = 0;                            // position in the scene's update order, fixed when created
    std::vector<Component*>* indexList_ = nullptr;  // the scene index's list of its type, while listed there
    std::size_t indexSlot_ = 0;                     // place in that list
};

// CRTP helper: `class Foo : public host::ComponentOf<Foo>`. Copies by the copy constructor and works out
// which per-frame hooks Foo overrides, so that components without an update cost nothing per frame.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using KeyedClass = Derived;  // the class that asType answers for at this layer

    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    uint32_t hookMask() const override {
        uint32_t mask = 0;
        if constexpr (!std::is_same_v<decltype(&Derived::OnUpdate), decltype(&Component::OnUpdate)>) mask |= UpdateHook;
        if constexpr (!std::is_same_v<decltype(&Derived::OnLateUpdate), decltype(&Component::OnLateUpdate)>)
            mask |= LateUpdateHook;
        if constexpr (!std::is_same_v<decltype(&Derived::OnPhysicsStep), decltype(&Component::OnPhysicsStep)>)
            mask |= PhysicsStepHook;
        if constexpr (!std::is_same_v<decltype(&Derived::OnDrawUI), decltype(&Component::OnDrawUI)>) mask |= DrawUIHook;
        if constexpr (overridesContactHook()) mask |= ContactHook;
        if constexpr (std::is_base_of_v<BodyMarker, Derived>) mask |= BodyMark;
        return mask;
    }
    void* asType(const void* typeKey) override {
        if (typeKey == &componentTypeKey<Derived>) return static_cast<Derived*>(this);
        return Base::asType(typeKey);
    }

private:
    static constexpr bool overridesContactHook() {
        return !std::is_same_v<decltype(&Derived::OnTriggerEnter), decltype(&Component::OnTriggerEnter)> ||
               !std::is_same_v<decltype(&Derived::OnTriggerStay), decltype(&Component::OnTriggerStay)> ||
               !std::is_same_v<decltype(&Derived::OnTriggerExit), decltype(&Component::OnTriggerExit)> ||
               !std::is_same_v<decltype(&Derived::OnCollisionEnter), decltype(&Component::OnCollisionEnter)>;
    }
};

// A class derived through a ComponentOf layer of its own, so that asType answers for it.
template <class T>
concept KeyedComponent = requires {
    typename T::KeyedClass;
}
&&std::is_same_v<typename T::KeyedClass, T>;

// `component` as a T, or null: asType for keyed component classes, dynamic_cast for any other class (a base
// without a ComponentOf layer of its own, or an interface such as PointerHandler).
template <class T>
T* componentCast(Component* component) {
    if constexpr (KeyedComponent<T>)
        return static_cast<T*>(component->asType(&componentTypeKey<T>));
    else
        return dynamic_cast<T*>(component);
}

}  // namespace host
