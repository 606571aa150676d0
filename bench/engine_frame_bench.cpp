// One frame of the engine core with a busy scene: 2,000 active objects, 1,000 components with a
// trivial Update, 200 routines re-arming WaitForSeconds. Also counts heap allocations per frame.
// And one frame of the headless City with 15 traffic cars around the player's car driving its route,
// so that traffic cars are made and removed as in play.

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include <benchmark/benchmark.h>

#include "bench/support/CityDrive.h"
#include "content/boot/BootScenes.h"
#include "content/drive/DriveScenes.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/traffic/TrafficSpawner.h"
#include "engine/vehicle/AIDriver.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"

namespace {

// Counts calls to the operator new defined at the end of the file, for the whole process, so scene
// building and the benchmark library count too. The benchmarks therefore take the difference of
// two readings and never the raw value. It is atomic because memory may be requested on more than
// one thread.
std::atomic<long long> gAllocations{0};

class Spinner : public engine::Component {
public:
    float angle = 0.0f;
    void Update() override { angle += engine().time().deltaTime(); }
};

class Blinker : public engine::Component {
public:
    int blinks = 0;
    // Never returns: each wake-up counts one blink and waits again, so every Blinker keeps one
    // routine alive as long as its scene.
    engine::Routine Blink(float seconds) {
        while (true) {
            co_await engine::WaitForSeconds(seconds);
            ++blinks;
        }
    }
};

struct BusyScene {
    engine::Log log;
    // Declared after log so that it is destroyed first: the engine was given a pointer to that
    // log.
    std::unique_ptr<engine::Engine> engine;

    BusyScene() {
        log.SetEchoToStderr(false);
        engine::EngineOptions options;
        options.log = &log;
        engine = std::make_unique<engine::Engine>(std::move(options));
        int objects = 0, spinners = 0, blinkers = 0;
        for (int r = 0; r < 200; ++r) {
            engine::GameObject* root = engine->CreateGameObject("Root" + std::to_string(r));
            ++objects;
            for (int c = 0; c < 9; ++c) {
                engine::GameObject* child = root->CreateChild("Child" + std::to_string(c));
                ++objects;
                // Five of the nine children get a Spinner, so 200 roots give exactly the 1,000 of
                // the cap. The objects come to 200 + 200 * 9 = 2,000.
                if (spinners < 1000 && c < 5) {
                    child->AddComponent<Spinner>();
                    ++spinners;
                }
            }
            auto* b = root->AddComponent<Blinker>();
            // Waits of 2, 3 and 4 seconds by r % 3 spread the wake-ups over different frames: 67,
            // 67 and 66 routines.
            b->StartCoroutine(b->Blink(2.0f + static_cast<float>(r % 3)));
            ++blinkers;
        }
        (void)objects;
        (void)blinkers;
        // 600 frames are 10 simulated seconds, so even the 4-second routines have woken and
        // re-armed twice before timing starts.
        for (int i = 0; i < 600; ++i) engine->Tick(1.0f / 60.0f);  // reach the steady state
    }
};

void BM_EngineFrame(benchmark::State& state) {
    BusyScene scene;
    // Read only after the scene is built and warmed up, which keeps the setup's allocations out of
    // the figure.
    long long allocationsBefore = gAllocations.load();
    for (auto _ : state) scene.engine->Tick(1.0f / 60.0f);
    // An average, so it can be fractional: 30 allocations over 60 frames give 0.5.
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(gAllocations.load() - allocationsBefore) /
                           static_cast<double>(state.iterations()));
    state.counters["routines"] = static_cast<double>(scene.engine->runningRoutineCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

void BM_CityTrafficFrame(benchmark::State& state) {
    constexpr float kFrame = benchsupport::CityDrive::kFrame;
    benchsupport::CityDrive city(15);
    if (!city.car) {
        state.SkipWithError("no player car or route in City");
        return;
    }
    engine::Engine& engine = city.engine;
    for (int i = 0; i < 180; ++i) engine.Tick(kFrame);  // the traffic spawned, the car under way
    auto* traffic = engine.FindObjectOfType<engine::TrafficSpawner>();
    // The spawner's count already includes the warm-up, so it is subtracted below: 7 before and 12
    // after report 5.
    const int respawnedBefore = traffic ? traffic->respawnedCars : 0;
    long long allocationsBefore = gAllocations.load();
    for (auto _ : state) engine.Tick(kFrame);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(gAllocations.load() - allocationsBefore) /
                           static_cast<double>(state.iterations()));
    state.counters["traffic_cars"] = traffic ? static_cast<double>(traffic->cars().size()) : 0.0;
    state.counters["respawned"] =
        traffic ? static_cast<double>(traffic->respawnedCars - respawnedBefore) : 0.0;
}
// The count is fixed because the cost depends on how far the drive has got; each repetition builds
// a new city and covers the same number of frames.
BENCHMARK(BM_CityTrafficFrame)->Unit(benchmark::kMicrosecond)->Iterations(1200)->Repetitions(5);

}  // namespace

// Stands outside the unnamed namespace because only a global definition replaces the library's.
// The default operator new[] forwards here, so arrays are counted; direct malloc calls and
// over-aligned new are not.
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be mistaken for exhaustion, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Memory came from malloc above, so it has to go back through free, which ignores null.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
