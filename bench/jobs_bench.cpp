// The City frame with the player, 25 traffic cars and the cargo job running (its pickup, delivery,
// fuel and timed volumes, a police car chasing the player), against the same City without the
// jobs' objects. The player's car follows its road's traffic loop with an AI driver. Reports wall
// time per simulated frame for both and their ratio (counter with_over_without).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "content/boot/BootScenes.h"
#include "content/drive/DriveScenes.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/traffic/TrafficSpawner.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/AIDriver.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/jobs/CargoController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 20 * 60;

// Seconds of wall time per simulated frame of one City run, with or without the jobs.
double CityFrame(bool withJobs, benchmark::State& state) {
    engine::Log log;
    log.SetEchoToStderr(false);
    auto prefs = engine::PlayerPrefs::OpenInMemory();
    engine::EngineOptions options;
    options.log = &log;
    options.prefs = prefs.get();
    engine::Engine engine(std::move(options));
    engine.random().InitState(3);
    content::RegisterBootScenes(engine);
    content::RegisterDriveScenes(engine);
    game::DATA& data = game::GameData::Of(engine);
    data.SetInt("TrafficState", 1);
    data.SetInt("TrafficMuch", 25);
    data.SetInt("TrafficDis", 150);
    engine.sceneManager().LoadScene("City");
    for (int i = 0; i < 150; ++i) engine.Tick(kFrame);  // past the 2-s player-car lookups
    engine::CarController* car = engine::PlayerVehicleManager::Of(engine).activePlayerVehicle();
    auto* job = engine.FindObjectOfType<game::CargoController>();
    if (!car || !job || !job->LitPickup()) {
        state.SkipWithError("no player car or cargo job in City");
        return 0.0;
    }
    if (withJobs) {
        // Stop at the lit pickup and take the load: a police car sets off.
        engine::GameObject* pickup = job->LitPickup();
        car->rigid()->MovePosition(pickup->transform()->position());
        for (int i = 0; i < 30; ++i) engine.Tick(kFrame);
        if (auto* ok = engine.FindIncludingInactive("JobsCanvas/SendCargoPanel/OkPanel"))
            ok->GetComponent<engine::Button>()->onClick.Invoke();
        engine.Tick(kFrame);
        if (job->PoliceCars().empty()) {
            state.SkipWithError("no police car after the pickup");
            return 0.0;
        }
    } else {
        for (const char* name : {"CargoController", "CargoControllerTimeri", "FuelStations", "JobsCanvas"})
            if (engine::GameObject* o = engine.Find(name)) o->SetActive(false);
    }
    engine::GameObject* route = engine.Find("TrafficLanes/LaneNS3");
    auto* driver = car->gameObject()->AddComponent<engine::AIDriver>();
    for (size_t i = 0; i < route->childCount(); ++i) driver->waypoints.push_back(route->GetChild(i));
    driver->maximumSpeed = 70.0f;
    for (int i = 0; i < 60; ++i) engine.Tick(kFrame);

    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) engine.Tick(kFrame);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - begin;
    if (withJobs) state.counters["police_cars"] = static_cast<double>(job->PoliceCars().size());
    auto* traffic = engine.FindObjectOfType<engine::TrafficSpawner>();
    state.counters[withJobs ? "traffic_with" : "traffic_without"] =
        traffic ? static_cast<double>(traffic->cars().size()) : 0.0;
    return wall.count() / kFrames;
}

void BM_CityFrameWithAndWithoutJobs(benchmark::State& state) {
    for (auto _ : state) {
        const double without = CityFrame(false, state);
        const double with = CityFrame(true, state);
        state.counters["ms_without"] = without * 1000.0;
        state.counters["ms_with"] = with * 1000.0;
        state.counters["with_over_without"] = without > 0.0 ? with / without : 0.0;
    }
}
BENCHMARK(BM_CityFrameWithAndWithoutJobs)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
