#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "host/base/DevLog.h"
#include "host/core/EngineModule.h"
#include "host/core/FrameTime.h"
#include "host/core/HandleTable.h"
#include "host/core/Scene.h"
#include "host/core/SceneRegistry.h"
#include "host/services/EngineServices.h"

namespace host {

// The frame loop: time, the running scene, the scene registry, plugged-in modules and the services.
// One frame, in this order: time; physics steps (hooks, world, contacts); input; first frames; updates;
// delayed calls and routines, then navigation; late updates; drawing and UI draw hooks; end-of-frame
// routines; removal of destroyed objects and a requested scene load.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Scene& scene() { return *scene_; }
    // The slot table behind the Refs of this engine's objects and components.
    HandleTable& handles() { return *handles_; }
    const HandleTable& handles() const { return *handles_; }
    // The developer log of this engine and of everything that runs in it.
    DevLog& devLog() { return devLog_; }
    const FrameTime& time() const { return time_; }
    SceneRegistry& scenes() { return registry_; }
    EngineServices& services() { return services_; }
    Store& store() { return *services_.store; }
    Random& random() { return *services_.random; }
    AnalyticsClient& analytics() { return *services_.analytics; }
    AttributionClient& attribution() { return *services_.attribution; }
    DeviceClient& device() { return *services_.device; }
    HapticsClient& haptics() { return *services_.haptics; }
    SocialClient& social() { return *services_.social; }

    // Every frame then advances by exactly `seconds` of real time (tests, headless runs, benchmarks).
    void setFixedFrameTime(std::optional<float> seconds) { fixedFrameTime_ = seconds; }
    void setTimeScale(float scale) { time_.timeScale = scale < 0.0f ? 0.0f : scale; }
    float timeScale() const { return time_.timeScale; }

    // Runs one frame; `realDeltaSeconds` is ignored in fixed-frame-time mode.
    void runFrame(float realDeltaSeconds = 0.0f);
    void runFrames(int count);
    // Runs frames until `seconds` of scaled time have passed (fixed-frame-time mode).
    void runFor(double seconds);

    // Loads a scene at the end of the current frame.
    void loadScene(int buildIndex) { pendingLoad_ = buildIndex; }
    // Loads a scene now (start-up and tests).
    void loadSceneNow(int buildIndex);
    int activeSceneIndex() const { return activeSceneIndex_; }
    int loadsCompleted() const { return loadsCompleted_; }

    // Adds a module at any time, also during a frame stage; it then takes part in the rest of that stage.
    template <class M>
    M& addModule(std::unique_ptr<M> module) {
        M& added = *module;
        modules_.push_back({&moduleTypeKey<M>, std::move(module)});
        return added;
    }
    // The first module of type M (or derived from it), or null. A module looked up as the type it was added as is
    // found by address comparison alone, so that per-engine parts (the screen, say) are cheap to reach.
    template <class M>
    M* module() const {
        for (const auto& m : modules_)
            if (m.typeKey == &moduleTypeKey<M>) return static_cast<M*>(m.module.get());
        for (const auto& m : modules_)
            if (auto* typed = dynamic_cast<M*>(m.module.get())) return typed;
        return nullptr;
    }

private:
    // Identity of a module class: the address of this variable, one per class.
    template <class M>
    static constexpr char moduleTypeKey = 0;

    struct PluggedModule {
        const void* typeKey;  // the class the module was added as
        std::unique_ptr<EngineModule> module;
    };

    // Calls `hook` on every module in the order they were added, modules added meanwhile included.
    template <class F>
    void forEachModule(F&& hook) {
        for (std::size_t i = 0; i < modules_.size(); ++i) hook(*modules_[i].module);
    }

    void advanceTime(float realDeltaSeconds);
    void runPhysicsSteps();

    // First, so that it outlives every owner of a handle.
    std::unique_ptr<HandleTable, HandleTable::EngineShare> handles_ = HandleTable::make();
    DevLog devLog_;
    EngineServices services_;
    SceneRegistry registry_;
    std::vector<PluggedModule> modules_;
    std::unique_ptr<Scene> scene_;
    FrameTime time_;
    std::optional<float> fixedFrameTime_;
    double physicsAccumulator_ = 0.0;
    std::optional<int> pendingLoad_;
    int activeSceneIndex_ = -1;
    int loadsCompleted_ = 0;
};

}  // namespace host
