#include <benchmark/benchmark.h>

#include <vector>

#include "ContactsBenchLayout.h"
#include "host/physics/world/PhysicsWorld.h"

namespace {

using namespace contacts_bench;

// Unit boxes scattered over a square with trigger spheres (each its own body) circling among them.
class ContactsLayout {
public:
    explicit ContactsLayout(int units) : random_(7) {
        const float half = halfSide(units);
        for (int i = 0; i < staticBoxesPerUnit * units; ++i) {
            world.addCollider(
                {.isStatic = true, .userData = static_cast<uint64_t>(i), .position = scatter(random_, half)});
        }
        for (int i = 0; i < movingSpheresPerUnit * units; ++i) {
            homes_.push_back(scatter(random_, half));
            spheres_.push_back(world.addCollider({.shape = host::ColliderShape::Sphere,
                                                  .radius = 0.5f,
                                                  .isTrigger = true,
                                                  .body = static_cast<uint32_t>(i + 1),
                                                  .userData = static_cast<uint64_t>(1'000'000 + i),
                                                  .position = homes_.back()}));
        }
    }

    void moveSpheres(int step) {
        for (size_t i = 0; i < spheres_.size(); ++i) {
            world.setPose(spheres_[i], circling(homes_[i], i, step), Quat::identity(), Vec3::one());
        }
    }

    host::PhysicsWorld world;

private:
    host::Random random_;
    std::vector<host::ColliderId> spheres_;
    std::vector<Vec3> homes_;
};

// One physics step's contact work: move every sphere a little, then find and compare the touching pairs.
void contactsStep(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    ContactsLayout layout(units);
    layout.world.updateContacts();  // the static tree is built once per layout, before the steps measured here
    int step = 0;
    size_t touching = 0;
    for (auto _ : state) {
        layout.moveSpheres(step++);
        const host::ContactEvents& events = layout.world.updateContacts();
        touching += events.triggerEnter.size() + events.triggerStay.size();
        benchmark::DoNotOptimize(&events);
    }
    state.counters["moving"] = movingSpheresPerUnit * units;
    state.counters["static"] = staticBoxesPerUnit * units;
    state.counters["touching"] = static_cast<double>(touching) / static_cast<double>(step);
    state.SetComplexityN(units);
}

BENCHMARK(contactsStep)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
