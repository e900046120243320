// Cost of the game itself, without drawing, at the fixed frame time of the headless runner:
// - one frame of a full match in the game scene built from the repo's level data (the player's crowd steered in a
//   circle, six rival crowds wandering, chasing and fighting, camps, power-ups, HUD);
// - the same frame with 12 to 96 rival crowds in the large arena of bench/content-large, whose crowds.json lists the
//   rivals that the benchmark repeats over a grid (the game's own check allows one crowd per colour); the arena's
//   area grows with the number of crowds, so that they are as dense at every count;
// - the start-up, from a fresh engine to the first frame of the game scene: with the navigation mesh built, and with
//   the mesh taken from the ones the process has built before (as every load of a layout after its first).
// Each frame is timed on its own; the counters give the median frame and its share of a 60 Hz frame budget, and
// the projectiles in flight on average: in all (projectiles) and per rival crowd (projectiles_per_crowd, the
// measure of how much the crowds fight at each count).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "content/GameSceneBuilder.h"
#include "content/GameSetup.h"
#include "economy/ShopSystem.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "host/input/InputModule.h"
#include "host/navigation/mesh/NavMeshTileCache.h"
#include "host/view/Screen.h"
#include "match/GameManager.h"
#include "movement/CustomStick.h"
#include "movement/EnemyController.h"
#include "years/MovementRotationProjectile.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float frameSeconds = 1.0f / 60.0f;
constexpr double frameBudgetMilliseconds = 1000.0 / 60.0;
constexpr double warmUpSeconds = 2.0;
constexpr int measuredFrames = 600;      // 10 s of match time
constexpr float stickLapSeconds = 8.0f;  // the player's crowd walks one circle in this time
const std::filesystem::path largeArenaFolder = CROWD_BENCH_CONTENT_DIR;

// The large arena is laid out for this many rival crowds; other counts scale its area with the count, so that the
// crowds stand, wander and meet as densely at every count and the cost per crowd can be compared.
constexpr double crowdsOfLargeArena = 24.0;

float largeArenaScale(int crowds) { return static_cast<float>(std::sqrt(crowds / crowdsOfLargeArena)); }

Vec3 scaledOnGround(Vec3 point, float factor) { return {point.x * factor, point.y, point.z * factor}; }

// `layout` with its ground, and every point on it, spread by `factor` from the centre; sizes stay as they are.
void scaleLayout(LevelLayout& layout, float factor) {
    layout.halfSize *= factor;
    for (LevelLayout::Obstacle& obstacle : layout.obstacles)
        obstacle.position = scaledOnGround(obstacle.position, factor);
    for (LevelLayout::Camp& camp : layout.camps) camp.position = scaledOnGround(camp.position, factor);
    for (std::vector<Vec3>* points : {&layout.objectSpawnPoints, &layout.powerUpSpawnPoints, &layout.gems})
        for (Vec3& point : *points) point = scaledOnGround(point, factor);
}

// The rivals of `content` repeated `count` times over a square grid that fills the walkable ground of its first
// layout, each copy with the colour, start year and live points of the rival it repeats.
std::vector<CrowdContent::Rival> rivalGrid(const GameContent& content, int count) {
    const std::vector<CrowdContent::Rival>& listed = content.crowds.rivals;
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const float reach = content.layouts.front().innerHalfSize() - 4.0f;
    const float step = 2.0f * reach / static_cast<float>(side);
    std::vector<CrowdContent::Rival> rivals;
    for (int i = 0; i < count; ++i) {
        CrowdContent::Rival rival = listed[static_cast<std::size_t>(i) % listed.size()];
        const float x = -reach + step * (static_cast<float>(i % side) + 0.5f);
        const float z = -reach + step * (static_cast<float>(i / side) + 0.5f);
        // The middle cell belongs to the player's crowd.
        rival.position = {std::abs(x) < step && std::abs(z) < step ? x + step * 0.5f : x, 0.0f, z};
        rivals.push_back(rival);
    }
    return rivals;
}

// Rivals draw their wander points from a square of the game's fixed size; in the scaled arena the square scales too.
void spreadWandering(host::Scene& scene, float factor) {
    for (EnemyController* rival : scene.findObjectsOfType<EnemyController>()) rival->walkPointRange *= factor;
}

// A finger on the floating stick that walks the player's crowd round a circle.
class CircleSteering {
public:
    explicit CircleSteering(host::Engine& engine) : engine_(engine), input_(*host::InputModule::find(engine)) {}

    void step() {
        if (!stick_) stick_ = engine_.scene().findObjectOfType<CustomStick>();
        if (!stick_) return;
        const host::Screen& screen = host::Screen::of(engine_);
        const Vec2 centre{static_cast<float>(screen.width()) * 0.5f, static_cast<float>(screen.height()) * 0.5f};
        if (!pressed_) {
            input_.pointerDown(centre);
            pressed_ = true;
        }
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(engine_.time().time) / stickLapSeconds;
        input_.pointerMove(centre + Vec2{std::cos(angle), std::sin(angle)} * stick_->movementRange());
    }

private:
    host::Engine& engine_;
    host::InputModule& input_;
    CustomStick* stick_ = nullptr;
    bool pressed_ = false;
};

// Boot scene, then frames until the game scene has run its first frame.
void loadGameScene(host::Engine& engine) {
    engine.loadSceneNow(bootSceneIndex);
    while (engine.activeSceneIndex() != gameSceneIndex) engine.runFrame();
    engine.runFrame();
}

void startMatch(host::Engine& engine) {
    ShopSystem* shop = engine.scene().findObjectOfType<ShopSystem>();
    if (shop)
        shop->TapToStart();
    else
        GameManager::isGameStarted = true;
}

int rivalsLeft(host::Engine& engine) {
    const GameManager* manager = engine.scene().findObjectOfType<GameManager>();
    return manager ? manager->enemyCount : 0;
}

double milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

double median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Plays the loaded game scene's match: warm-up, then one benchmark iteration per frame.
void measureMatch(benchmark::State& state, host::Engine& engine) {
    startMatch(engine);
    CircleSteering steering(engine);
    const double warmUpEnd = engine.time().time + warmUpSeconds;
    while (engine.time().time < warmUpEnd) {
        steering.step();
        engine.runFrame();
    }
    const int rivalsAtStart = rivalsLeft(engine);
    double projectilesInFlight = 0.0;
    std::vector<double> frames;
    frames.reserve(measuredFrames);
    for (auto _ : state) {
        steering.step();
        const Clock::time_point begin = Clock::now();
        engine.runFrame();
        const Clock::duration spent = Clock::now() - begin;
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
        frames.push_back(milliseconds(spent));
        projectilesInFlight +=
            static_cast<double>(engine.scene().findObjectsOfType<MovementRotationProjectile>().size());
    }
    if (GameManager::isGameFinished) state.SkipWithError("the match ended while it was measured");
    const double middle = median(frames);
    state.counters["median_ms"] = middle;
    state.counters["budget_%"] = 100.0 * middle / frameBudgetMilliseconds;
    state.counters["rivals_start"] = rivalsAtStart;
    state.counters["rivals_end"] = rivalsLeft(engine);
    state.counters["objects"] = static_cast<double>(engine.scene().objectCount());
    const double projectiles = projectilesInFlight / static_cast<double>(frames.size());
    state.counters["projectiles"] = projectiles;
    state.counters["projectiles_per_crowd"] = rivalsAtStart > 0 ? projectiles / rivalsAtStart : 0.0;
}

void BM_FullMatchFrame(benchmark::State& state) {
    host::SharedFields::resetAll();
    host::Engine engine;
    engine.setFixedFrameTime(frameSeconds);
    setUpGame(engine);
    loadGameScene(engine);
    measureMatch(state, engine);
}

void BM_RivalCrowdsFrame(benchmark::State& state) {
    host::SharedFields::resetAll();
    host::Engine engine;
    engine.setFixedFrameTime(frameSeconds);
    setUpGame(engine, largeArenaFolder);
    const int crowds = static_cast<int>(state.range(0));
    const float factor = largeArenaScale(crowds);
    GameContent content = GameContent::read(largeArenaFolder);
    for (LevelLayout& layout : content.layouts) scaleLayout(layout, factor);
    content.crowds.rivals = rivalGrid(content, crowds);
    engine.scenes().add(gameSceneIndex, [content](host::Scene& scene) { GameSceneBuilder::build(scene, content); });
    loadGameScene(engine);
    spreadWandering(engine.scene(), factor);
    measureMatch(state, engine);
}

// `meshCached`: the process has built the game scene's navigation mesh before; else it is built anew each time.
void measureStartUp(benchmark::State& state, bool meshCached) {
    for (auto _ : state) {
        if (!meshCached) host::NavMeshTileCache::clear();
        const Clock::time_point begin = Clock::now();
        host::SharedFields::resetAll();
        host::Engine engine;
        engine.setFixedFrameTime(frameSeconds);
        setUpGame(engine);
        loadGameScene(engine);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    }
}

void BM_StartUpMeshBuilt(benchmark::State& state) { measureStartUp(state, false); }

void BM_StartUpMeshCached(benchmark::State& state) {
    host::SharedFields::resetAll();
    {
        host::Engine warmUp;  // builds the mesh once
        setUpGame(warmUp);
        loadGameScene(warmUp);
    }
    measureStartUp(state, true);
}

}  // namespace

BENCHMARK(BM_FullMatchFrame)->Iterations(measuredFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RivalCrowdsFrame)
    ->Arg(12)
    ->Arg(24)
    ->Arg(48)
    ->Arg(96)
    ->Iterations(measuredFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpMeshBuilt)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpMeshCached)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
