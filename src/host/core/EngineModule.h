#pragma once

namespace host {

// A subsystem plugged into the frame loop (physics, navigation, input, a front end). Each hook is
// called at its place in the frame order; the defaults do nothing.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    // After the physics-step hooks of one fixed step: step the world and send contact messages.
    virtual void physicsStep(float fixedDeltaTime) { (void)fixedDeltaTime; }
    // Queued pointer events and input actions.
    virtual void processInput() {}
    // After delayed calls and routines: navigation agents move their objects.
    virtual void afterRoutines(float deltaTime) { (void)deltaTime; }
    // Drawing, before the UI draw hooks.
    virtual void draw() {}
    // A scene has been built and its created-hooks have run.
    virtual void sceneBuilt() {}
    // Every object not kept across loads is about to be removed.
    virtual void sceneUnloading() {}
};

}  // namespace host
