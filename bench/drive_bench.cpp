// A headless minute of City driving: the real map and car templates, 25 traffic cars around the
// player, whose car follows a scripted route (its road's traffic loop, driven by an AI driver).
// Reports wall time per simulated second (counter wall_per_sim_s; below 1 is faster than real time).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/support/CityDrive.h"
#include "engine/core/Engine.h"
#include "engine/traffic/TrafficSpawner.h"
#include "engine/vehicle/CarController.h"

namespace {

constexpr float kFrame = benchsupport::CityDrive::kFrame;
constexpr int kSimulatedSeconds = 60;

void BM_CityMinute(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        benchsupport::CityDrive city(25);
        if (!city.car) {
            state.SkipWithError("no player car or route in City");
            return;
        }
        engine::Engine& engine = city.engine;
        engine::CarController* car = city.car;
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
