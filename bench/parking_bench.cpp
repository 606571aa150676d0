// From the prize panel's next-level button to the car being controllable on the next parking
// level, headless: PrizeNext pays and advances, the loader reloads "Parking", the ParkManager
// activates the next course and the chosen car is spawned and registered on its start marker.
// Reports the wall time of those frames (the frames stepped are counted as well).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "content/Content.h"
#include "content/drive/ParkingLevels.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/StoreKeys.h"
#include "game/challenges/ParkManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

engine::CarController* Player(engine::Engine& engine) {
    return engine::PlayerVehicleManager::Of(engine).activePlayerVehicle();
}

void BM_PrizeNextToControllableCar(benchmark::State& state) {
    engine::Log log;
    log.SetEchoToStderr(false);
    auto prefs = engine::PlayerPrefs::OpenInMemory();
    engine::EngineOptions options;
    options.log = &log;
    options.prefs = prefs.get();
    engine::Engine engine(std::move(options));
    content::RegisterContent(engine);
    engine.sceneManager().LoadScene("Loading");
    for (int i = 0; i < 600 && engine.sceneManager().activeSceneName() != "Garage"; ++i) engine.Tick(kFrame);
    game::DATA& data = game::GameData::Of(engine);
    const auto levels = content::ParkingLevels();
    int frames = 0, runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Into a level and parked in its bay, the prize panel up.
        data.SetInt(game::StoreKeys::CurrentParkLevel, runs % 58);
        engine.sceneManager().LoadScene("Parking");
        for (int i = 0; i < 5; ++i) engine.Tick(kFrame);
        auto* park = engine.FindObjectOfType<game::ParkManager>();
        engine::CarController* car = Player(engine);
        if (!park || !car) {
            state.SkipWithError("no parking level or car");
            return;
        }
        car->rigid()->MovePosition(levels[park->level()].bay + glm::vec3(0.0f, 0.6f, 0.0f));
        for (int i = 0; i < 600 && !park->won(); ++i) engine.Tick(kFrame);
        if (!park->won()) {
            state.SkipWithError("the level was not won");
            return;
        }
        const int next = park->level() + 1;
        state.ResumeTiming();

        const auto begin = std::chrono::steady_clock::now();
        park->PrizeNext();
        int stepped = 0;
        for (; stepped < 600; ++stepped) {
            engine.Tick(kFrame);
            auto* now = engine.FindObjectOfType<game::ParkManager>();
            engine::CarController* driven = Player(engine);
            if (now && now->level() == next && driven && driven->canControl) break;
        }
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - begin;
        state.SetIterationTime(wall.count());
        frames += stepped + 1;
        ++runs;
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PrizeNextToControllableCar)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
