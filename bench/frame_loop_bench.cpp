// Cost of one frame of the engine loop with many objects, some of them updating and running routines.
#include <benchmark/benchmark.h>

#include "host/core/Engine.h"

namespace {

class Spinner : public host::ComponentOf<Spinner> {
public:
    float angle = 0.0f;
    void OnUpdate() override {
        angle += 90.0f * time().deltaTime;
        transform().setLocalEulerAngles({0.0f, angle, 0.0f});
    }
};

class Pulser : public host::ComponentOf<Pulser> {
public:
    int pulses = 0;
    void OnFirstFrame() override { startRoutine(Pulse()); }
    host::Routine Pulse() {
        for (;;) {
            co_await host::WaitSeconds{0.25f};
            ++pulses;
        }
    }
};

// An inert component, like the many renderers and markers that have no per-frame work.
class Marker : public host::ComponentOf<Marker> {};

void BM_Frame(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const int updating = static_cast<int>(state.range(1));
    host::Engine engine;
    engine.setFixedFrameTime(1.0f / 60.0f);
    host::Scene& scene = engine.scene();
    // Crowds of 50 members, as the game's content nests them.
    host::GameObject* group = nullptr;
    for (int i = 0; i < objects; ++i) {
        if (i % 50 == 0) group = &scene.createObject("group");
        host::GameObject& o = scene.createObject("member", group);
        o.addComponent<Marker>();
        if (i < updating) o.addComponent<Spinner>();
        if (i < updating / 10) o.addComponent<Pulser>();
    }
    engine.runFrame();
    for (auto _ : state) engine.runFrame();
    state.SetLabel(std::to_string(objects) + " objects, " + std::to_string(updating) + " updating");
}

}  // namespace

BENCHMARK(BM_Frame)->Args({10'000, 2'000})->Args({10'000, 0})->Args({20'000, 4'000})->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
