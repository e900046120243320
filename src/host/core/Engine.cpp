/*
 * Drives the frame: advanceTime sets the clock that the later stages read, fixed physics steps
 * catch up with it, and runFrame then calls modules and scene in turn. A load requested through
 * loadScene waits until the frame's other stages are done. Loading refills the one Scene object,
 * so references to it stay valid.
 */
#include "host/core/Engine.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace host {

Engine::Engine() : scene_(std::make_unique<Scene>(*this)) {}

Engine::~Engine() {
    scene_.reset();  // components may use modules and services while they go
    modules_.clear();
}

void Engine::advanceTime(float realDeltaSeconds) {
    const float real = fixedFrameTime_ ? *fixedFrameTime_ : std::max(realDeltaSeconds, 0.0f);
    time_.unscaledDeltaTime = real;
    // A real frame of 0.5 s at time scale 1 gives a deltaTime of 1/3 s, while unscaledDeltaTime
    // stays 0.5.
    time_.deltaTime = std::min(real, FrameTime::maximumDeltaTime) * time_.timeScale;
    // The first frame seeds the average; later ones move it a fifth of the way towards the new
    // deltaTime.
    time_.smoothDeltaTime = time_.frameCount == 0
                                ? time_.deltaTime
                                : time_.smoothDeltaTime + (time_.deltaTime - time_.smoothDeltaTime) * 0.2f;
    time_.time += time_.deltaTime;
    time_.unscaledTime += real;
    ++time_.frameCount;
}

// Time short of a full step carries over: at 1/60 s per frame, the first frame runs no step, and
// the second reaches 0.0333, runs one and keeps 0.0133.
void Engine::runPhysicsSteps() {
    physicsAccumulator_ += time_.deltaTime;
    const double step = FrameTime::fixedDeltaTime;
    const float frameDelta = time_.deltaTime;
    // A small tolerance keeps 50 steps per second exact when frame times do not divide the step evenly.
    while (physicsAccumulator_ >= step - 1e-9) {
        physicsAccumulator_ -= step;
        time_.deltaTime = FrameTime::fixedDeltaTime;
        scene_->runPhysicsStepHooks();
        forEachModule([](EngineModule& m) { m.physicsStep(FrameTime::fixedDeltaTime); });
        // Stages after the physics read the frame's own delta again.
        time_.deltaTime = frameDelta;
    }
}

void Engine::runFrame(float realDeltaSeconds) {
    advanceTime(realDeltaSeconds);
    runPhysicsSteps();
    forEachModule([](EngineModule& m) { m.processInput(); });
    scene_->runFirstFrames();
    scene_->runUpdates();
    scene_->runDelayedCallsAndRoutines();
    forEachModule([this](EngineModule& m) { m.afterRoutines(time_.deltaTime); });
    scene_->runLateUpdates();
    forEachModule([](EngineModule& m) { m.draw(); });
    scene_->runDrawUI();
    scene_->runEndOfFrameRoutines();
    scene_->removeDestroyed();
    if (pendingLoad_) {
        const int index = *pendingLoad_;
        // Cleared before loading, so that a loadScene call made during the load is kept for the
        // end of the next frame.
        pendingLoad_.reset();
        loadSceneNow(index);
    }
}

void Engine::runFrames(int count) {
    for (int i = 0; i < count; ++i) runFrame();
}

void Engine::runFor(double seconds) {
    const double end = time_.time + seconds;
    // Guard against a time scale of 0, under which scaled time never moves.
    for (int guard = 0; time_.time < end - 1e-9 && guard < 10'000'000; ++guard) {
        runFrame();
        // A frame that did not move scaled time ends the run, which also covers a zero frame time.
        if (time_.deltaTime <= 0.0f) break;
    }
}

void Engine::loadSceneNow(int buildIndex) {
    // Checked before anything is unloaded, so an unknown index throws and leaves the current scene
    // as it was.
    if (!registry_.contains(buildIndex))
        throw std::invalid_argument("no scene is registered at build index " + std::to_string(buildIndex));
    forEachModule([](EngineModule& m) { m.sceneUnloading(); });
    scene_->clearForLoad();
    activeSceneIndex_ = buildIndex;
    scene_->beginBuilding();
    registry_.builder(buildIndex)(*scene_);
    scene_->finishBuilding();
    forEachModule([](EngineModule& m) { m.sceneBuilt(); });
    ++loadsCompleted_;
}

}  // namespace host
