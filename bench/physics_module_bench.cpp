#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ContactsBenchLayout.h"
#include "host/core/Engine.h"
#include "host/navigation/NavAgent.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Collider.h"
#include "host/physics/PhysicsModule.h"
#include "host/physics/SphereCollider.h"

namespace {

using namespace contacts_bench;

// Counts the trigger messages its object receives, as a game's range detector would look at them.
class ContactCounter : public host::ComponentOf<ContactCounter> {
public:
    void OnTriggerEnter(host::Collider&) override { ++contacts; }
    void OnTriggerStay(host::Collider&) override { ++contacts; }

    inline static long contacts = 0;
};

// The contacts layout as scene objects: static box colliders, and trigger spheres each on an object with a navigation
// agent (its body) and a contact counter.
class ContactsScene {
public:
    explicit ContactsScene(int units) : random_(7) {
        engine_.setFixedFrameTime(host::FrameTime::fixedDeltaTime);
        engine_.addModule(std::make_unique<host::PhysicsModule>());
        engine_.scenes().add(0, [this, units](host::Scene& scene) { build(scene, units); });
        engine_.loadSceneNow(0);
    }

    // One frame with one physics step, after every sphere moved a little.
    void frame(int step) {
        for (size_t i = 0; i < spheres_.size(); ++i) spheres_[i]->transform().setPosition(circling(homes_[i], i, step));
        engine_.runFrame();
    }

private:
    void build(host::Scene& scene, int units) {
        const float half = halfSide(units);
        for (int i = 0; i < staticBoxesPerUnit * units; ++i) {
            host::GameObject& box = scene.createObject("box");
            box.transform().setPosition(scatter(random_, half));
            box.addComponent<host::BoxCollider>().setStatic(true);
        }
        for (int i = 0; i < movingSpheresPerUnit * units; ++i) {
            homes_.push_back(scatter(random_, half));
            host::GameObject& sphere = scene.createObject("sphere");
            sphere.transform().setPosition(homes_.back());
            sphere.addComponent<host::NavAgent>();
            sphere.addComponent<host::SphereCollider>().setTrigger(true);
            sphere.addComponent<ContactCounter>();
            spheres_.emplace_back(sphere);
        }
    }

    host::Engine engine_;
    host::Random random_;
    std::vector<host::Ref<host::GameObject>> spheres_;
    std::vector<Vec3> homes_;
};

// One frame's physics through the components: poses from the transforms, contacts, and their messages.
void componentContactsFrame(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    ContactsScene scene(units);
    scene.frame(0);  // the static tree is built once per layout, before the frames measured here
    int step = 1;
    ContactCounter::contacts = 0;
    for (auto _ : state) scene.frame(step++);
    state.counters["moving"] = movingSpheresPerUnit * units;
    state.counters["static"] = staticBoxesPerUnit * units;
    state.counters["touching"] = static_cast<double>(ContactCounter::contacts) / static_cast<double>(step - 1);
    state.SetComplexityN(units);
}

BENCHMARK(componentContactsFrame)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
