// A headless minute of City driving: the real map and car templates, 25 traffic cars around the
// player, whose car follows a scripted route (its road's traffic loop, driven by an AI driver).
// Reports wall time per simulated second (counter wall_per_sim_s; below 1 is faster than real time).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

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

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSimulatedSeconds = 60;

void BM_CityMinute(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        engine::Log log;
        log.SetEchoToStderr(false);
        auto prefs = engine::PlayerPrefs::OpenInMemory();
        engine::EngineOptions options;
        options.log = &log;
        options.prefs = prefs.get();
        engine::Engine engine(std::move(options));
        content::RegisterBootScenes(engine);
        content::RegisterDriveScenes(engine);
        game::DATA& data = game::GameData::Of(engine);
        data.SetInt("TrafficState", 1);
        data.SetInt("TrafficMuch", 25);
        data.SetInt("TrafficDis", 150);
        engine.sceneManager().LoadScene("City");
        for (int i = 0; i < 5; ++i) engine.Tick(kFrame);
        engine::CarController* car = engine::PlayerVehicleManager::Of(engine).activePlayerVehicle();
        engine::GameObject* route = engine.Find("TrafficLanes/LaneNS3");
        if (!car || !route) {
            state.SkipWithError("no player car or route in City");
            return;
        }
        auto* driver = car->gameObject()->AddComponent<engine::AIDriver>();
        for (size_t i = 0; i < route->childCount(); ++i) driver->waypoints.push_back(route->GetChild(i));
        driver->maximumSpeed = 70.0f;
        state.ResumeTiming();

        const auto begin = std::chrono::steady_clock::now();
        for (int i = 0; i < kSimulatedSeconds * 60; ++i) engine.Tick(kFrame);
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - begin;

        state.PauseTiming();
        auto* traffic = engine.FindObjectOfType<engine::TrafficSpawner>();
        state.counters["wall_per_sim_s"] = wall.count() / kSimulatedSeconds;
        state.counters["traffic_cars"] = traffic ? static_cast<double>(traffic->cars().size()) : 0.0;
        state.counters["player_kmh"] = car->speed;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CityMinute)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
