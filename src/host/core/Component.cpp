/*
 * Forwards a component's requests along the path from gameObject_ to Scene to Engine, so the
 * accessors, routines and delayed calls need an attached object. Routines and delayed calls live
 * in the scene, filed under the component's handle.
 */
#include "host/core/Component.h"

#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/Scene.h"

namespace host {

// Beyond the base part only the enabled flag is copied; object, lifecycle flags, order and index
// place start at their defaults.
Component::Component(const Component& other) : HandleOwner(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
Scene& Component::scene() const { return gameObject_->scene(); }
Engine& Component::engine() const { return scene().engine(); }
const FrameTime& Component::time() const { return engine().time(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before the component is attached there is no scene to tell, so only the flag changes.
    if (gameObject_) scene().onEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return isLive_; }

uint64_t Component::startRoutine(Routine routine) {
    const FrameTime& t = time();
    return scene().routines().start(handle(), std::move(routine), t.time, t.frameCount);
}

void Component::stopRoutine(uint64_t id) { scene().routines().stop(id); }
void Component::stopAllRoutines() { scene().routines().stopAllOf(handle()); }

void Component::scheduleDelayedCall(std::string key, std::function<void()> call, float seconds) {
    const FrameTime& t = time();
    // Due times are absolute scaled seconds: a delay of 1.5 requested at 12.0 falls due at 13.5.
    scene().delayedCalls().schedule(handle(), std::move(key), std::move(call), t.time + seconds, t.frameCount);
}

bool Component::hasDelayedCall(const std::string& key) const { return scene().delayedCalls().has(handle(), key); }
void Component::cancelDelayedCalls(const std::string& key) { scene().delayedCalls().cancel(handle(), key); }
void Component::cancelAllInvokes() { scene().delayedCalls().cancelAllOf(handle()); }

}  // namespace host
